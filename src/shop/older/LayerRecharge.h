// The older recharge list: the bean packs as cards, four to a page. Its owner gives it an area, then
// hides and shows it as any `PagedScrollLayer`.
#pragma once

#include "ui/controls/PagedScrollLayer.h"
#include "ui/controls/ScrollItems.h"

namespace landlord {

class LayerRechargeItems : public ScrollItems {
 public:
  static Ref<LayerRechargeItems> create();

  /// Lays the cards out anew.
  void setScissorArea(Rect area) override;
  /// Buys card 1 to 4; any other choice does nothing.
  void payselect(int choice);
};

class LayerRecharge : public PagedScrollLayer {
 public:
  static Ref<LayerRecharge> create();
  LayerRecharge();

  /// In window points. Goes to the first page.
  void setScissorArea(Rect area);

 private:
  LayerRechargeItems* _items;
};

}  // namespace landlord
