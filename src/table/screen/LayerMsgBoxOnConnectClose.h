// Tells the player at the table that the room link is lost. A child of the table screen.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class LayerMsgBoxOnConnectClose : public LayerDlgBase {
 public:
  static Ref<LayerMsgBoxOnConnectClose> create();
  LayerMsgBoxOnConnectClose();

  void onReConnect();
  /// Gives the table up for the room list.
  void onCancel();
  void menuCancelCallback() override { onCancel(); }

  MenuItem* reconnectButton;
  MenuItem* leaveButton;
};

}  // namespace landlord
