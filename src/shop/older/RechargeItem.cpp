/*
 * Assembles a card from fixed art and three blank figures, then fills it from a pack's data. Until
 * setInfo runs, the figures are empty and the offer badge is hidden. The card keeps the pack it
 * was given, because both the buy button and a tap elsewhere on the card end in onBuyClick, which
 * pays that pack's price.
 */
#include "shop/older/RechargeItem.h"

#include "core/Canvas.h"
#include "core/pay/PayManager.h"
#include "engine/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"
#include "ui/controls/ImageButton.h"

namespace landlord {
namespace {

// From the card's bottom-left corner, y up.
struct Figure {
  Point at;
  int size;
  Color color;
};
constexpr Figure kBeans{{123, 180}, 20, {255, 221, 96}};
constexpr Figure kBonus{{145, 151}, 13, {250, 183, 185}};
constexpr Figure kPrice{{260, 90}, 20, {250, 0, 0}};
constexpr Point kBeanIconAt{260, 175};
constexpr Point kGiftIconAt{90, 152};
constexpr Point kBuyAt{268, 37};

// Depth 1 puts the figures over the art: the constructor adds them before the background, which
// would otherwise cover them.
Label* addFigure(Node& card, const Figure& figure) {
  return card.addChild(Label::create("", kTextFont, CommonFunction::GetValueByDev(figure.size), figure.color),
                       figure.at, 1);
}

}  // namespace

Ref<RechargeItem> RechargeItem::create() {
  return make<RechargeItem>();
}

// The figures can be added this early because the base node is complete before the members are
// initialised.
RechargeItem::RechargeItem()
    : _beansLabel(addFigure(*this, kBeans)),
      _bonusLabel(addFigure(*this, kBonus)),
      _priceLabel(addFigure(*this, kPrice)) {
  // Loaded ahead of the sprites below, which are created by frame name.
  SpriteFrameCache::loadSheet("Image/recharge/recharge.plist");
  Node* back = addChild(Sprite::create("ui_shop_recharge_back.png"));
  back->setAnchor(kAnchorBottomLeft);
  // The background's size becomes the card's, and the top strip hangs from its upper edge.
  const Size size = back->contentSize();
  setContentSize(size);
  setAnchor(kAnchorTopLeft);

  addChild(Sprite::create("ui_shop_recharge_back_top.png"), {size.width / 2, size.height})
      ->setAnchor({0.5f, 1});
  addChild(Sprite::create("ui_shop_recharge_bean.png"), kBeanIconAt);
  addChild(Sprite::create("ui_shop_recharge_gift.png"), kGiftIconAt);
  addChild(
      ImageButton::create("ui_shop_recharge_buy0.png", "ui_shop_recharge_buy1.png", [this] { onBuyClick(); }),
      kBuyAt);
  _offerBadge = addChild(Sprite::create("ui_shop_tehui.png"));
  _offerBadge->setAnchor(kAnchorBottomLeft);
  _offerBadge->setVisible(false);
}

void RechargeItem::setInfo(const RechargeInfo& info) {
  _info = info;
  _beansLabel->setString(std::to_string(info.beans));
  _bonusLabel->setString(std::to_string(info.bonusBeans));
  _priceLabel->setString(std::to_string(info.yuan));
  _offerBadge->setVisible(info.isOffer);
}

void RechargeItem::onBuyClick() const {
  Log::info("购买按下,{}元", _info.yuan);
  PayManager::getPayManager()->payUnlessWaiting(_info.yuan, PayType::Beans);
}

}  // namespace landlord
