// A screen's background picture.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace landlord {

/// A picture file, stretched to the window and placed to cover it: `addChild(makeBackdrop(file))`.
Ref<Sprite> makeBackdrop(const std::string& file);

}  // namespace landlord
