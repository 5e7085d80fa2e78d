#include "account/panel/LayerShopProperty.h"

#include "account/panel/PanelPage.h"
#include "account/panel/PropertyItem.h"
#include "engine/render/Texture.h"

namespace landlord {
namespace {

constexpr int kColumns = 3, kRows = 2;
constexpr float kRoomBelowCards = 28, kRoomAboveCards = 10;
constexpr float kDotsRise = 14;

}  // namespace

Ref<LayerShopPropertyItems> LayerShopPropertyItems::create() {
  return make<LayerShopPropertyItems>();
}

void LayerShopPropertyItems::setScissorArea(Rect area, enPropertyDisplayPage page) {
  removeAllChildren();
  std::vector<Property> listed = PropertyManager::getPropertyManager()->owned();
  std::erase_if(listed, [page](const Property& property) {
    const bool belongs = property.page == enPropertyDisplayPage::All || property.page == page;
    return !belongs || !SpriteFrameCache::contains(property.picture);
  });
  setScissorArea(area);
  setData(static_cast<int>(listed.size()), kColumns, kRows);
  int index = 0;
  for (const Property& property : listed) {
    setPos(*addChild(PropertyItem::create(property, page), 0, index), index);
    ++index;
  }
}

void LayerShopPropertyItems::reset() {
  for (const Ref<Node>& card : children()) static_cast<PropertyItem&>(*card).reset();
}

Ref<LayerShopProperty> LayerShopProperty::create() {
  return make<LayerShopProperty>();
}

LayerShopProperty::LayerShopProperty() : _items(addChild(LayerShopPropertyItems::create(), 1)) {
  Board::loadSheet();
  setScrollNode(_items);
  hide();
}

void LayerShopProperty::setScissorArea(Rect area, enPropertyDisplayPage page) {
  if (page == enPropertyDisplayPage::Boxes) SpriteFrameCache::loadSheet("Image/shop/shop.plist");
  SetScissorParam(area);
  _items->setScissorArea(
      {area.x, area.y + kRoomBelowCards, area.width, area.height - kRoomBelowCards - kRoomAboveCards}, page);
  setTotalPage(_items->getTotalPage());
  // The pager's own height for the dots lies on the lower row of cards.
  for (int index = 0; index < _items->getTotalPage(); ++index) {
    Node* dot = childByTag(index);
    dot->setPosition(dot->position().x, area.y + kDotsRise);
  }
  setPage(0);
}

}  // namespace landlord
