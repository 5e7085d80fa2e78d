// Tells the player at the table that the room link is lost. A child of the table screen.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

/// Its one button reconnects. Going back to the room list has no button: the remote's hand points at a
/// place of the box for it (the table screen's cursor), and Back does it too.
class LayerMsgBoxOnConnectClose : public LayerDlgBase {
 public:
  static Ref<LayerMsgBoxOnConnectClose> create();
  LayerMsgBoxOnConnectClose();

  void onReConnect();
  /// Gives the table up for the room list.
  void onCancel();
  void menuCancelCallback() override { onCancel(); }

  MenuItem* reconnectButton;
};

}  // namespace landlord
