// A small confirmation box that closes on any of its buttons.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class LayerMsgBox : public LayerDlgBase {
 public:
  static Ref<LayerMsgBox> create();
  LayerMsgBox();

  /// The confirm button hides the box and then runs `onConfirm`.
  void ShowMsg(const std::string& text, Callback onConfirm);

 private:
  void confirm();

  Callback _onConfirm;
};

}  // namespace landlord
