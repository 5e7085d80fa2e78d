// Asks for a phone number for a match: to finish a sign-up through the host, or as the contact for a prize.
// Its screen closes it on Back.
#pragma once

#include "shop/PhoneNumberBox.h"

namespace landlord {

class TaoTaiDuiHuanMsgBox : public PhoneNumberBox {
 public:
  /// Of the dialog that `showSignUp` adds.
  static constexpr int kTag = 90001;

  static Ref<TaoTaiDuiHuanMsgBox> create();
  TaoTaiDuiHuanMsgBox();

  /// Shows a sign-up dialog above all else on the screen, in place of an earlier one.
  static TaoTaiDuiHuanMsgBox* showSignUp(Node& screen, const std::string& text);

  void setIsBaoMing(bool isSignUp) { _isSignUp = isSignUp; }
  /// Leaves a plain notice, which the confirm button only closes.
  void hidePhoneInput();
  void menuOkCallback() override;

 private:
  void keepInputOnPaper();

  bool _isSignUp = false;
};

}  // namespace landlord
