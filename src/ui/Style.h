// The font, colours and touch priority that the widgets and the screens share.
#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace landlord {

inline constexpr std::string_view kTextFont = "Arial";

inline constexpr float kFieldFontSize = 24;

/// Text on a dialog's paper.
inline constexpr Color kBrownText{124, 79, 30};

/// Heads and bubbles at the right-hand view seat face the other way.
inline constexpr int kMirroredSeat = 2;

/// Dialogs and the wait overlay take touches just before the menus under them.
inline constexpr int kModalTouchPriority = kMenuTouchPriority - 1;

}  // namespace landlord
