// The props list, the user panel's fourth tab: the player's properties as cards, six to a page.
#pragma once

#include "core/pay/PropertyManager.h"
#include "ui/controls/PagedScrollLayer.h"
#include "ui/controls/ScrollItems.h"

namespace landlord {

/// The grid of cards inside the list.
class LayerShopPropertyItems : public ScrollItems {
 public:
  static Ref<LayerShopPropertyItems> create();

  void setDisplayPage(enPropertyDisplayPage page) { _page = page; }
  /// Replaces the cards by one for each owned property that belongs on the display page and has a picture.
  void setScissorArea(Rect area) override;
  void reset();

 private:
  enPropertyDisplayPage _page = enPropertyDisplayPage::UserPanel;
};

class LayerShopProperty : public PagedScrollLayer {
 public:
  /// Hidden, and without cards until `setScissorArea`.
  static Ref<LayerShopProperty> create();
  LayerShopProperty();

  /// Lays the cards out in `area` and goes to their first page.
  void setScissorArea(Rect area, enPropertyDisplayPage page);
  /// Reads the cards' counts again. A property that came after the layout gets no card.
  void reset();

 private:
  LayerShopPropertyItems* _items;
};

}  // namespace landlord
