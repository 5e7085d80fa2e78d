/*
 * Converts between server chairs and drawn seats, relative to the own player's chair.
 */
#include "core/Seats.h"

#include "core/NetUser.h"

namespace landlord::CommonFunction {

int GetChair(int myChair, int chair) {
  // Adding kChairCount keeps the dividend from going negative: from chair 2, chair 0 is (0 - 2 +
  // 3) % 3 = 1.
  return isChair(myChair) && isChair(chair) ? (chair - myChair + kChairCount) % kChairCount : kNoChair;
}

int GetChairEx(int chair) {
  return GetChair(NetUser::getMyNetUser()->chair, chair);
}

int GetOrignalChair(int myChair, int seat) {
  return isChair(myChair) && isChair(seat) ? (myChair + seat) % kChairCount : kNoChair;
}

int GetOrignalChairEx(int seat) {
  return GetOrignalChair(NetUser::getMyNetUser()->chair, seat);
}

}  // namespace landlord::CommonFunction
