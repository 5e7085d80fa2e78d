// One card of the props list: a property's picture, its name and how many the player has.
#pragma once

#include "core/pay/PropertyManager.h"
#include "ui/controls/TouchNode.h"

namespace landlord {

class Label;

class PropertyItem : public TapNode {
 public:
  /// Anchored at its top-left corner. Outside the user panel, a tap on the rubies' card buys some.
  static Ref<PropertyItem> create(const Property& property, enPropertyDisplayPage page);
  PropertyItem(const Property& property, enPropertyDisplayPage page);

  /// Reads the count again, if the player still has the entry.
  void reset();

 private:
  void onTap() override;

  int _id;
  bool _forSale;
  Label* _count;
};

}  // namespace landlord
