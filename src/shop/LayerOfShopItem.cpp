/*
 * Builds one pack's card and turns a tap on it into a payment request. The constructor makes the
 * card a single menu item and lays captions, offer mark and figures over it, placed as offsets
 * from its centre. A tap goes through the callback, which shows a message and then buys; the shop
 * calls buy directly for Enter, so no message appears there.
 */
#include "shop/LayerOfShopItem.h"

#include "core/pay/PayManager.h"
#include "core/util/Text.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

struct Figure {
  Point at;
  float fontSize;
  Color color;
};

constexpr std::string_view kFigureFont = "Arial-Bold";

// From the card's centre, y up.
constexpr Figure kBeans{{-40, 97}, 36, {255, 214, 51}};
constexpr Figure kBonus{{8, 68}, 24, {254, 200, 26}};
constexpr Figure kPrice{{66, -24}, 36, {207, 150, 92}};
constexpr std::pair<std::string_view, Point> kCaptions[] = {
    {"cz_jindou.png", {71, 97}}, {"cz_jiasong.png", {-81, 68}}, {"cz_yuan.png", {114, -24}}};
constexpr Point kOfferAt{-98, -65};

}  // namespace

Ref<LayerOfShopItem> LayerOfShopItem::create(const RechargeInfo& pack, int touchPriority) {
  return make<LayerOfShopItem>(pack, touchPriority);
}

LayerOfShopItem::LayerOfShopItem(const RechargeInfo& pack, int touchPriority) : _pack(pack) {
  const auto card = FrameImageMenuItem::itemFromNormalImageFrame("cz_01.png", "cz_01.png",
                                                                 [this] { menuShopItemCallback(); });
  // The layer takes the card's size, so the centre below is measured from the card's bottom-left
  // corner.
  setContentSize(card->contentSize());
  const Point centre = contentSize().centre();
  addChild(make<Menu>(touchPriority))->addChild(card, centre);

  for (const auto& [frame, at] : kCaptions) addChild(Sprite::create(frame), centre + at);
  _offer = addChild(Sprite::create("cz_tehui.png"), centre + kOfferAt);
  _offer->setVisible(pack.isOffer);

  const auto addFigure = [&](int number, const Figure& figure) {
    return addChild(Label::create(intToStr(number), kFigureFont, figure.fontSize, figure.color),
                    centre + figure.at);
  };
  _beans = addFigure(pack.beans, kBeans);
  _bonus = addFigure(pack.bonusBeans, kBonus);
  _price = addFigure(pack.yuan, kPrice);
}

void LayerOfShopItem::buy() const {
  PayManager::getPayManager()->payUnlessWaiting(_pack.yuan, PayType::Beans);
}

void LayerOfShopItem::menuShopItemCallback() const {
  // buy also refuses while a payment waits, but only this earlier check keeps the message box from
  // showing as well.
  if (PayManager::getPayManager()->isWaitingForAnswer()) return;
  Director::get().showMessageBox("jindou", _beans->text());
  buy();
}

}  // namespace landlord
