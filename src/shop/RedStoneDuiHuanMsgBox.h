// The prize of a ruby match: the player ticks one of two prizes and gives a phone number, and both go to the
// hall as the match contact. It answers touches only.
#pragma once

#include <array>

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;
class SelectSprite;
class TipItem;

class RedStoneDuiHuanMsgBox : public LayerDlgBase {
 public:
  static constexpr int kTagInput = 0, kTagConfirm = 1, kTagFirstPrize = 100, kTagSecondPrize = 101;

  static Ref<RedStoneDuiHuanMsgBox> create();
  RedStoneDuiHuanMsgBox();

  /// Also puts the keyboard away.
  void hide() override;

 private:
  void addPrizes();
  void checkBoxClick(size_t prize);
  void menuOkCallback();

  BoundedTextField* _field;
  std::array<SelectSprite*, 2> _boxes{};
  TipItem* _toast;
};

}  // namespace landlord
