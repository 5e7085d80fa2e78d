/*
 * Builds one card per bean pack into a scrolling grid and turns a numbered choice into that card's
 * purchase. The list starts empty: the cards appear when the items get their scissor area.
 */
#include "shop/older/LayerRecharge.h"

#include "engine/Log.h"
#include "shop/older/RechargeItem.h"

namespace landlord {
namespace {

constexpr int kColumns = 2, kRows = 2;

}  // namespace

Ref<LayerRechargeItems> LayerRechargeItems::create() {
  return make<LayerRechargeItems>();
}

void LayerRechargeItems::setScissorArea(Rect area) {
  ScrollItems::setScissorArea(area);
  setData(AllRechargeInfo::kBeanPackCount, kColumns, kRows);
  // A second layout would otherwise leave two cards under each tag.
  removeAllChildren();
  for (int index = 0; index < AllRechargeInfo::kBeanPackCount; ++index) {
    RechargeItem* card = addChild(RechargeItem::create(), 0, index);
    card->setInfo(AllRechargeInfo::entries[static_cast<size_t>(index)]);
    setPos(*card, index);
  }
}

void LayerRechargeItems::payselect(int choice) {
  if (choice < 1 || choice > kColumns * kRows) return;
  // Choice 1 is tag 0 and choice 4 is tag 3. Before the first layout there is no card to find.
  if (const auto* card = childByTag<RechargeItem>(choice - 1)) card->onBuyClick();
}

Ref<LayerRecharge> LayerRecharge::create() {
  return make<LayerRecharge>();
}

LayerRecharge::LayerRecharge() : _items(addChild(LayerRechargeItems::create(), 1)) {
  Log::debug("LayerRecharge::init 1");
  setScrollNode(_items);
}

void LayerRecharge::setScissorArea(Rect area) {
  layOutCards(*_items, area);
}

}  // namespace landlord
