// One card of the older recharge list, anchored at its top-left corner. A tap anywhere on it buys.
#pragma once

#include "core/pay/RechargeInfo.h"
#include "ui/controls/TouchNode.h"

namespace landlord {

class Label;

class RechargeItem : public TapNode {
 public:
  static Ref<RechargeItem> create();
  RechargeItem();

  void setInfo(const RechargeInfo& info);
  /// Does nothing while an earlier payment waits for its answer.
  void onBuyClick() const;

 private:
  void onTap() override { onBuyClick(); }

  Label* _beansLabel;
  Label* _bonusLabel;
  Label* _priceLabel;
  Node* _offerBadge;
  RechargeInfo _info;
};

}  // namespace landlord
