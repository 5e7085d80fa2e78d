// Asks for a phone number for a match: to finish a sign-up through the host, or as the contact for a prize.
// It answers touches only; its screen closes it on Back.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;
class TipItem;

class TaoTaiDuiHuanMsgBox : public LayerDlgBase {
 public:
  /// Of the dialog that `showSignUp` adds.
  static constexpr int kTag = 90001;
  static constexpr int kTagInput = 0;
  static constexpr int kTagConfirm = 1;

  static Ref<TaoTaiDuiHuanMsgBox> create();
  TaoTaiDuiHuanMsgBox();

  /// Shows a sign-up dialog above all else on the screen, in place of an earlier one.
  static TaoTaiDuiHuanMsgBox* showSignUp(Node& screen, const std::string& text);

  void setIsBaoMing(bool isSignUp) { _isSignUp = isSignUp; }
  /// Leaves a plain notice, which the confirm button only closes.
  void hidePhoneInput();
  void hide() override;

 private:
  void menuOkCallback();

  BoundedTextField* _field;
  TipItem* _toast;
  bool _isSignUp = false;
};

}  // namespace landlord
