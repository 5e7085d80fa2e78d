#include "table/layers/SeatPlaces.h"

#include "core/Canvas.h"
#include "table/controller/CGameView.h"

namespace landlord {
namespace {

struct Places {
  Point usual[kChairCount];           ///< Fractions of the window.
  Point leftHandOpen, rightHandOpen;  ///< Design points.
};
constexpr Places kBadges{{{0.5f, 0.355f}, {0.2f, 0.75f}, {0.78f, 0.75f}}, {310, 150}, {660, 150}};
/// Below the side rows (centred at 0.74 H, 136 high) and above the own row (0.44 H): the gap of 80 is a
/// clock's height, so the clock just meets both.
constexpr Point kRightHandOpenGap{870, 720 * (1 - 0.59f)};
constexpr Places kPasses{
    {kBadges.usual[0], kBadges.usual[1], kBadges.usual[2]}, kBadges.leftHandOpen, kRightHandOpenGap};
constexpr Places kClocks{{{0.5f, 0.482f}, {0.18f, 0.8f}, {0.82f, 0.8f}}, {295, 150}, kRightHandOpenGap};

Point placeOf(const Places& places, int seat) {
  if (seat != kOwnSeat && CGameView::getGameView()->isMingPai(seat))
    return ptp(seat == kLeftSeat ? places.leftHandOpen : places.rightHandOpen);
  return changePoint(places.usual[seat].x, places.usual[seat].y);
}

}  // namespace

Point badgePlace(int seat) {
  return placeOf(kBadges, seat);
}

Point passPlace(int seat) {
  return placeOf(kPasses, seat);
}

Point clockPlace(int seat) {
  return placeOf(kClocks, seat);
}

}  // namespace landlord
