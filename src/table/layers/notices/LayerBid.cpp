#include "table/layers/notices/LayerBid.h"

#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr int kDoubleBadgeSeconds = 1;
/// The tag of a badge for a chair without a seat, which keeps the toast's own place.
constexpr int kTagNoSeat = kNoChair;

/// The frame of a chair's word in the calling, or null.
const char* callBadge(const SEnvironment& hand, int chair) {
  const auto index = static_cast<size_t>(chair);
  if (hand.cbCallState[index] == wire::kBidCall && chair != hand.cbCurrOutCard) return "jiaodizhu.png";
  return hand.cbCallState[index] == wire::kBidPass ? "bujiao.png" : nullptr;
}

/// The frame of a chair's word in the robbing, or null while it has none.
const char* robBadge(const CGameView& view, int chair) {
  if (view.m_sEnvironment.cbRobMark[static_cast<size_t>(chair)] != wire::kUndecided) return nullptr;
  if (view.player(chair).cbRobState == wire::kRob) return "qiangdizhu.png";
  return view.player(chair).cbRobState == wire::kRobPass ? "buqiang.png" : nullptr;
}

}  // namespace

Ref<LayerBid> LayerBid::create() {
  return make<LayerBid>();
}

void LayerBid::SetBid() {
  clear();
  const SEnvironment& hand = CGameView::getGameView()->m_sEnvironment;
  for (int chair = 0; chair < kChairCount; ++chair)
    if (const char* frame = callBadge(hand, chair)) setBadge(chair, frame);
  SetRob();
}

void LayerBid::SetRob() {
  const CGameView& view = *CGameView::getGameView();
  if (view.m_sEnvironment.nGameState != enGame_Rob) return;
  for (int chair = 0; chair < kChairCount; ++chair)
    if (const char* frame = robBadge(view, chair)) setBadge(chair, frame);
}

void LayerBid::setBadge(int chair, const char* frame) {
  const int seat = CommonFunction::GetChairEx(chair);
  if (!isChair(seat)) return;
  removeChildByTag(seat);
  addChild(Sprite::create(frame), badgePlace(seat), 0, seat);
}

void LayerBid::setJiaBei(int chair, uint8_t kind) {
  const bool doubled = kind == wire::kDouble || kind == wire::kSuperDouble;
  if (!doubled && kind != wire::kNoDouble) return;
  const int seat = CommonFunction::GetChairEx(chair);
  const int tag = isChair(seat) ? seat : kTagNoSeat;
  removeChildByTag(tag);
  TipItem* badge = addChild(TipItem::create(doubled ? "jiabeitip.png" : "bujiabeitip.png"), 0, tag);
  if (isChair(seat)) badge->setPosition(badgePlace(seat));
  badge->show(kDoubleBadgeSeconds);
}

void LayerBid::clear() {
  removeAllChildren();
}

}  // namespace landlord
