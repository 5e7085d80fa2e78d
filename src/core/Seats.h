// Arithmetic on a table's three places. A chair is the server's number of a place; a seat is where it is
// drawn: 0 the player, 1 on the left, 2 on the right.
#pragma once

#include "wire/GameRecords.h"

namespace landlord {

inline constexpr int kChairCount = wire::kChairs;
/// No chair and no seat.
inline constexpr int kNoChair = wire::kNoChair;

constexpr bool isChair(int chair) {
  return chair >= 0 && chair < kChairCount;
}

/// The chair that acts just before `chair`.
constexpr int ClockWise(int chair) {
  return (chair + 1) % kChairCount;
}

/// The chair that acts just after `chair`.
constexpr int AntiClockWise(int chair) {
  return (chair + 2) % kChairCount;
}

namespace CommonFunction {

// All four answer kNoChair when a chair or seat, given or own, is not 0, 1 or 2.

/// The seat of `chair` as seen from `myChair`.
int GetChair(int myChair, int chair);
int GetChairEx(int chair);

/// The chair of `seat` as seen from `myChair`.
int GetOrignalChair(int myChair, int seat);
int GetOrignalChairEx(int seat);

}  // namespace CommonFunction
}  // namespace landlord
