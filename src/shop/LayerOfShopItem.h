// The card of one bean pack, placed by its bottom-left corner.
#pragma once

#include "core/pay/RechargeInfo.h"
#include "engine/scene/Layer.h"

namespace landlord {

class Label;
class Sprite;

class LayerOfShopItem : public Layer {
 public:
  /// Needs the shop's sheet.
  static Ref<LayerOfShopItem> create(const RechargeInfo& pack, int touchPriority);
  LayerOfShopItem(const RechargeInfo& pack, int touchPriority);

  /// Asks the host for the payment, unless another still waits for its answer.
  void buy() const;

  Label* JinDouLabelAtlas() const { return _beans; }
  Label* JiaSongLabelAtlas() const { return _bonus; }
  Label* MoneyLabelAtlas() const { return _price; }
  Sprite* TeHuiSprite() const { return _offer; }

 private:
  void menuShopItemCallback() const;

  RechargeInfo _pack;
  Label* _beans;
  Label* _bonus;
  Label* _price;
  Sprite* _offer;
};

}  // namespace landlord
