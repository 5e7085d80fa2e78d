/*
 * Turns the player's properties into a paged grid of cards. The outer layer picks the display page
 * and hands the area on; the inner one filters the owned properties, tells the scrolling base how
 * many cards there are, and places one card for each. Later resets only refresh the cards that
 * this layout made.
 */
#include "account/panel/LayerShopProperty.h"

#include <vector>

#include "account/panel/PanelPage.h"
#include "account/panel/PropertyItem.h"
#include "core/Canvas.h"
#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace landlord {
namespace {

constexpr int kColumns = 3, kRows = 2;

}  // namespace

Ref<LayerShopPropertyItems> LayerShopPropertyItems::create() {
  return make<LayerShopPropertyItems>();
}

void LayerShopPropertyItems::setScissorArea(Rect area) {
  removeAllChildren();
  std::vector<Property> listed = PropertyManager::getPropertyManager()->owned();
  std::erase_if(listed, [this](const Property& property) {
    const bool belongs = property.page == enPropertyDisplayPage::All || property.page == _page;
    return !belongs || !SpriteFrameCache::contains(property.picture);
  });
  ScrollItems::setScissorArea(area);
  // Only what passed the filter is counted, and the cards are numbered without gaps: seven owned
  // properties with two dropped give cards 0 to 4, which fit one page of 3 by 2.
  setData(static_cast<int>(listed.size()), kColumns, kRows);
  int index = 0;
  for (const Property& property : listed) {
    PropertyItem* card = addChild(PropertyItem::create(property, _page), 0, index);
    // The area narrows with a window narrower than the canvas; at their own size three cards would not fit.
    card->setScale(fitScale());
    setPos(*card, index);
    ++index;
  }
}

void LayerShopPropertyItems::reset() {
  Log::debug("LayerShopPropertyItems::reset");
  // The cast holds only while each child of this node is a PropertyItem.
  for (const Ref<Node>& card : children()) static_cast<PropertyItem&>(*card).reset();
}

Ref<LayerShopProperty> LayerShopProperty::create() {
  return make<LayerShopProperty>();
}

LayerShopProperty::LayerShopProperty() : _items(addChild(LayerShopPropertyItems::create(), 1)) {
  Log::debug("LayerShopProperty::init 1");
  Board::loadSheet();
  setScrollNode(_items);
  hide();
}

void LayerShopProperty::reset() {
  Log::debug("LayerShopProperty::reset()");
  _items->reset();
}

void LayerShopProperty::setScissorArea(Rect area, enPropertyDisplayPage page) {
  // The sheet has to be loaded before the layout, which drops any property whose picture is not in
  // the frame cache.
  if (page == enPropertyDisplayPage::Boxes) SpriteFrameCache::loadSheet("Image/shop/shop.plist");
  _items->setDisplayPage(page);
  layOutCards(*_items, area);
}

}  // namespace landlord
