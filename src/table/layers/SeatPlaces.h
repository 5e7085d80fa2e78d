// Where the layers put what belongs to a view seat.
#pragma once

#include "engine/Geometry.h"

namespace landlord {

inline constexpr int kOwnSeat = 0, kLeftSeat = 1, kRightSeat = 2;

/// The place of a seat's decision: a call, rob or double badge, or the pass marker. Like the clock's place,
/// it makes way for an open hand.
Point badgePlace(int seat);
Point clockPlace(int seat);

}  // namespace landlord
