// Asks for a friend's mobile number, to which the host sends an invitation. `show` takes the prompt.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;
class TipItem;

class NotifyFriendMsgBox : public LayerDlgBase {
 public:
  static constexpr int kTagInput = 0, kTagConfirm = 1;

  /// Shows a text on the screen's own toast, which outlasts the box.
  using ScreenToast = std::function<void(const std::string& text, int seconds)>;

  static Ref<NotifyFriendMsgBox> create(ScreenToast screenToast);
  explicit NotifyFriendMsgBox(ScreenToast screenToast);

  void hide() override;

 private:
  void menuOkCallback();

  ScreenToast _screenToast;
  BoundedTextField* _number;
  TipItem* _tip;
};

}  // namespace landlord
