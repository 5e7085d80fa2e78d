/*
 * Turns server events and table commands into changes on three HeadItem children, which the
 * constructor makes and _heads keeps by view seat. Methods that take a server chair go through
 * headOfChair(), whose null result makes them do nothing. The own head's marks and the left and
 * right heads are reached by fixed seat instead. User events arrive as a dbid and are first
 * resolved to a NetUser, whose current or last chair then picks the head.
 */
#include "table/layers/seats/LayerHead.h"

#include "core/Canvas.h"
#include "core/UserManager.h"
#include "core/rooms/RoomManager.h"
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/seats/HeadItem.h"

namespace landlord {
namespace {

/// Fractions of the window, by view seat.
using Layout = std::array<Point, kChairCount>;
// Entry n belongs to view seat n. In a window 1000 wide and 600 high, the waiting place {0.2, 0.6}
// means 200 across and 360 along the height.
constexpr Layout kWaiting{{{0.5f, 0.25f}, {0.2f, 0.6f}, {0.8f, 0.6f}}};
constexpr Layout kPlaying{{{0.06f, 0.43f}, {0.06f, 0.75f}, {0.935f, 0.75f}}};

// Dereferences each head, so it can run only once the constructor has filled the array. The name
// is placed again after every move of its head.
void place(const std::array<HeadItem*, kChairCount>& heads, const Layout& layout) {
  for (size_t seat = 0; seat < heads.size(); ++seat) {
    heads[seat]->setPosition(changePoint(layout[seat].x, layout[seat].y));
    heads[seat]->placeName();
  }
}

}  // namespace

Ref<LayerHead> LayerHead::create() {
  return make<LayerHead>();
}

// The layout comes after the loop because setPos() needs all three heads. Each head also gets its
// view seat as its tag.
LayerHead::LayerHead() {
  const bool shakeRoom = RoomManager::getRoomManager()->enterType == enEnterRoomType::Shake;
  for (int seat = 0; seat < kChairCount; ++seat)
    _heads[static_cast<size_t>(seat)] = addChild(HeadItem::create(seat, shakeRoom), 1, seat);
  setPos();
  registerTouches(0, true);
}

// Null means that the chair maps to no view seat, so callers test the result before they use it.
HeadItem* LayerHead::headOfChair(int chair) const {
  const int seat = CommonFunction::GetChairEx(chair);
  return isChair(seat) ? head(static_cast<size_t>(seat)) : nullptr;
}

void LayerHead::onNetUserStatus(int32_t dbid) {
  NetUser* user = UserManager::getUserManager()->getUserByDBID(dbid);
  if (!user) return;
  // A player who has stood up has no chair any more, so this comes before the seat is looked for.
  if (user->isSitToFree() && user != NetUser::getMyNetUser()) return onNetUserLeft(dbid);

  HeadItem* item = headOfChair(user->chair);
  if (!item) return;
  // The own user who has stood up also gets this far: that head is refreshed but its visibility
  // stays as it was.
  if (!user->isSitToFree()) item->setVisible(true);
  item->setByUser(*user);
}

void LayerHead::onNetUserLeft(int32_t dbid) {
  // The last status is used because the current one may no longer hold a chair. If no head is
  // found, the countdown is left running.
  const NetUser* user = UserManager::getUserManager()->getUserByDBID(dbid);
  HeadItem* item = user ? headOfChair(user->lastStatus.chair) : nullptr;
  if (!item) return;
  Log::info("用户:{}离开了桌子,清除头像", dbid);
  item->setVisible(false);
  CGameView::getGameView()->KillGameTimeCount();
}

void LayerHead::setPos() {
  place(_heads, kWaiting);
}

void LayerHead::setPlayPos() {
  place(_heads, kPlaying);
  _heads[kOwnSeat]->moveReadyAside();
}

// Visibility and position of the heads are not touched; clearOtherPlayer() and setPos() change
// those.
void LayerHead::clear() {
  for (HeadItem* item : _heads) item->setLord(false);
  hideLeftCard(kAllChairs);
  hideJiaBei(kAllChairs);
  hideMingPai();
}

void LayerHead::clearOtherPlayer() {
  Log::info("清除我之外的另外2个玩家头像");
  _heads[kLeftSeat]->setVisible(false);
  _heads[kRightSeat]->setVisible(false);
}

void LayerHead::setLord() {
  // When the landlord's chair has no seat, lord is null and equals no head, so the loop takes the
  // mark off all three.
  const HeadItem* lord = headOfChair(CGameView::getGameView()->m_sEnvironment.cbLandlordChair);
  for (HeadItem* item : _heads) item->setLord(item == lord);
}

void LayerHead::onChat(int chair, const std::string& text) {
  Log::debug(" LayerHead::onChat chair = {}, msg = {}", chair, text);
  HeadItem* item = headOfChair(chair);
  if (!item) return Log::info("LayerHead::onChat displayChair == INVALID_CHAIR, 无效的椅子号");
  item->showChat(text);
}

void LayerHead::playAlarm(int chair) {
  if (HeadItem* item = headOfChair(chair)) item->playAlarm();
}

void LayerHead::setLeftCard(int chair, int count) {
  if (HeadItem* item = headOfChair(chair)) item->setLeftCard(count);
}

// A chair without a seat yields null, which matches no entry, so nothing is hidden. kAllChairs is
// tested first and skips the lookup.
void LayerHead::hideLeftCard(int chair) {
  for (HeadItem* item : _heads)
    if (chair == kAllChairs || item == headOfChair(chair)) item->hideLeftCard();
}

void LayerHead::setJiaBei(int chair, int kind, bool pop) {
  if (HeadItem* item = headOfChair(chair)) item->setJiaBei(kind, pop);
}

void LayerHead::hideJiaBei(int chair) {
  for (HeadItem* item : _heads)
    if (chair == kAllChairs || item == headOfChair(chair)) item->hideJiaBei();
}

void LayerHead::setMingPai(int kind, bool pop) {
  _heads[kOwnSeat]->setMingPai(kind, pop);
}

void LayerHead::hideMingPai() {
  _heads[kOwnSeat]->hideMingPai();
}

void LayerHead::hideUserInfo() {
  for (HeadItem* item : _heads) item->hideUserInfo();
}

bool LayerHead::ccTouchBegan(const Touch& /*touch*/) {
  hideUserInfo();
  return true;
}

}  // namespace landlord
