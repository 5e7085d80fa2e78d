// The box that asks for a confirmation. One box serves all the questions of its screen.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class LayerMsgBoxYesOrNo : public LayerDlgBase {
 public:
  static constexpr int kTagConfirm = 1;
  static constexpr int kTagCancel = 2;

  static Ref<LayerMsgBoxYesOrNo> create();
  LayerMsgBoxYesOrNo();

  /// Asks with both buttons, replacing a question that is still shown. Confirming does not hide the box;
  /// cancelling hides it and runs `onCancel`.
  void create(const std::string& text, Callback onConfirm, Callback onCancel = {});
  /// The same with the confirm button alone. The cancel callback stays as it was.
  void create1(const std::string& text, Callback onConfirm);

  /// The buttons of the last question; none where it had none.
  MenuItem* confirmButton() const { return button(kTagConfirm); }
  MenuItem* cancelButton() const { return button(kTagCancel); }
  /// Acts as the confirm button does, while the box is visible.
  void confirm();

 private:
  void pose(const std::string& text);
};

}  // namespace landlord
