#include "table/layers/notices/LayerBid.h"

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"

namespace landlord {
namespace {

constexpr float kDoubleBadgeSeconds = 1;

/// The frame of a chair's latest word in the bidding, or null.
const char* bidBadge(int chair) {
  const CGameView* view = CGameView::getGameView();
  const SEnvironment& hand = view->m_sEnvironment;
  const auto index = static_cast<size_t>(chair);
  if (hand.nGameState == enGame_Rob && hand.cbRobMark[index] == wire::kUndecided) {
    if (view->player(chair).cbRobState == wire::kRob) return "qiangdizhu.png";
    if (view->player(chair).cbRobState == wire::kRobPass) return "buqiang.png";
  }
  if (hand.cbCallState[index] == wire::kBidCall && chair != hand.cbCurrOutCard) return "jiaodizhu.png";
  return hand.cbCallState[index] == wire::kBidPass ? "bujiao.png" : nullptr;
}

}  // namespace

Ref<LayerBid> LayerBid::create() {
  return make<LayerBid>();
}

void LayerBid::SetBid() {
  clear();
  for (int chair = 0; chair < kChairCount; ++chair)
    if (const char* frame = bidBadge(chair)) addBadge(chair, frame);
}

void LayerBid::setJiaBei(int chair, uint8_t kind) {
  const bool doubled = kind == wire::kDouble || kind == wire::kSuperDouble;
  if (!doubled && kind != wire::kNoDouble) return;
  if (Node* badge = addBadge(chair, doubled ? "jiabeitip.png" : "bujiabeitip.png"))
    badge->runAction(act::sequence({act::delay(kDoubleBadgeSeconds), act::removeSelf()}));
}

void LayerBid::clear() {
  removeAllChildren();
}

Node* LayerBid::addBadge(int chair, const char* frame) {
  const int seat = CommonFunction::GetChairEx(chair);
  if (!isChair(seat)) return nullptr;
  removeChildByTag(seat);
  return addChild(Sprite::create(frame), badgePlace(seat), 0, seat);
}

}  // namespace landlord
