// The sign and the switch of auto-play: it is on while this shows, and any touch ends it.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class LayerDelegate : public Layer {
 public:
  static Ref<LayerDelegate> create();
  LayerDelegate();

  void ShowDelegate();
  /// Does nothing while hidden.
  void CloseDelegate();

  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
  void ccTouchEnded(const Touch& /*touch*/) override { CloseDelegate(); }

 protected:
  /// The controller outlives the table, so auto-play must end with its overlay.
  void onExit() override { CloseDelegate(); }
};

}  // namespace landlord
