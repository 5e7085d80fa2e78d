// Where the table shows its tips, in design points.
#pragma once

#include "engine/Geometry.h"

namespace landlord {

inline constexpr Point kTipCentre{640, 320};
/// Clear of the Ready button and the result panel's figures.
inline constexpr Point kTipHigh{640, 200};

/// In place of a tip's seconds.
inline constexpr int kUntilHidden = -1;

}  // namespace landlord
