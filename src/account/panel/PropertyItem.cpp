#include "account/panel/PropertyItem.h"

#include <fmt/core.h>

#include "account/panel/PanelPage.h"
#include "core/pay/PayManager.h"
#include "engine/Log.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

// From the card's bottom-left corner, in the card picture's own points, which shrink only with the whole
// card. The count starts right of its caption, so that no number of digits runs into it.
constexpr Point kName{106, 134}, kPicture{106, 76}, kOwnedCaption{57, 29}, kCount{94, 29};

enum Depth { kDepthPictures = 1, kDepthText };

}  // namespace

Ref<PropertyItem> PropertyItem::create(const Property& property, enPropertyDisplayPage page) {
  return make<PropertyItem>(property, page);
}

PropertyItem::PropertyItem(const Property& property, enPropertyDisplayPage page)
    : _id(property.id), _forSale(property.id == Property::kRuby && page != enPropertyDisplayPage::UserPanel) {
  Sprite* card = addChild(Sprite::create("ui_shop_propitem.png"));
  card->setAnchor(kAnchorBottomLeft);
  setContentSize(card->contentSize());
  setAnchor(kAnchorTopLeft);

  addChild(Sprite::create(property.picture), kPicture, kDepthPictures);
  addChild(Sprite::create("ui_shop_alreadyhave.png"), kOwnedCaption, kDepthPictures);
  addChild(Label::create(property.name, kTextFont, Board::kFontSize, kBrownText), kName, kDepthText);
  _count = addChild(Label::create("", kTextFont, Board::kFontSize, kBrownText), kCount, kDepthText);
  _count->setAnchor(kAnchorLeft);
  reset();
}

void PropertyItem::reset() {
  const Property owned = PropertyManager::getPropertyManager()->getByID(_id);
  if (owned.id == Property::kNone) return;
  const std::string count = fmt::format("{}个", owned.count);
  _count->setString(count);
  Log::debug("PropertyItem::reset 道具数量 {}", count);
}

void PropertyItem::onTap() {
  if (_forSale) PayManager::getPayManager()->payUnlessWaiting(AllRechargeInfo::kRubyYuan, PayType::Rubies);
}

}  // namespace landlord
