// The prize of a ruby match: the player ticks one of two prizes and gives a phone number, and both go to the
// hall as the match contact.
#pragma once

#include <array>

#include "shop/PhoneNumberBox.h"

namespace landlord {

class SelectSprite;

class RedStoneDuiHuanMsgBox : public PhoneNumberBox {
 public:
  static constexpr int kTagFirstPrize = 100, kTagSecondPrize = 101;

  static Ref<RedStoneDuiHuanMsgBox> create();
  RedStoneDuiHuanMsgBox();

  void menuOkCallback() override;

 private:
  void addPrizes();
  void checkBoxClick(size_t prize);

  std::array<SelectSprite*, 2> _boxes{};
};

}  // namespace landlord
