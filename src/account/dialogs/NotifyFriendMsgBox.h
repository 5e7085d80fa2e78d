// Asks for a friend's mobile number, to which the host sends an invitation. `show` takes the prompt.
#pragma once

#include <functional>

#include "shop/PhoneNumberBox.h"

namespace landlord {

class NotifyFriendMsgBox : public PhoneNumberBox {
 public:
  /// Shows a text on the screen's own toast, which outlasts the box.
  using ScreenToast = std::function<void(const std::string& text, int seconds)>;

  static Ref<NotifyFriendMsgBox> create(ScreenToast screenToast);
  explicit NotifyFriendMsgBox(ScreenToast screenToast);

  void menuOkCallback() override;

 private:
  ScreenToast _screenToast;
};

}  // namespace landlord
