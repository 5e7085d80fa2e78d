// Numbered frames: a sequence's frame i is named by its prefix, i and ".png".
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace landlord {

inline constexpr float kUsualFrameSeconds = 0.2f;

std::string numberedFrame(std::string_view prefix, int number);

/// A sprite that loops `count` frames, numbered from `first`, for ever.
Ref<Sprite> makeFrameLoop(const std::string& prefix, int count, float secondsPerFrame, int first = 0);

}  // namespace landlord
