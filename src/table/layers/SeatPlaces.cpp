#include "table/layers/SeatPlaces.h"

#include "core/Canvas.h"
#include "table/controller/CGameView.h"

namespace landlord {
namespace {

bool showsOpenHand(int seat) {
  return CGameView::getGameView()->isMingPai(seat);
}

}  // namespace

Point badgePlace(int seat) {
  switch (seat) {
    case kLeftSeat: return showsOpenHand(seat) ? ptp(310, 150) : changePoint(0.2f, 0.75f);
    case kRightSeat: return showsOpenHand(seat) ? ptp(970, 150) : changePoint(0.78f, 0.75f);
    default: return changePoint(0.5f, 0.355f);
  }
}

Point clockPlace(int seat) {
  switch (seat) {
    case kLeftSeat: return showsOpenHand(seat) ? ptp(295, 150) : changePoint(0.18f, 0.8f);
    case kRightSeat: return showsOpenHand(seat) ? ptp(985, 150) : changePoint(0.82f, 0.8f);
    default: return changePoint(0.5f, 0.482f);
  }
}

}  // namespace landlord
