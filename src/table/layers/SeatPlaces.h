// Where the layers put what belongs to a view seat.
#pragma once

#include "engine/Geometry.h"

namespace landlord {

inline constexpr int kOwnSeat = 0, kLeftSeat = 1, kRightSeat = 2;

/// The place of a seat's call, rob or double badge. Like the clock's place, it makes way for an open hand.
Point badgePlace(int seat);
/// Where a seat's pass marker and its clock stand. While the right seat shows its hand they stand between the
/// side seats' rows of played cards and the own row, just left of that hand, where neither a long row of the
/// left seat nor the tips in the middle of the table lie over them.
Point passPlace(int seat);
Point clockPlace(int seat);

}  // namespace landlord
