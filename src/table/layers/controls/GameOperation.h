// The pop-up tool tray. It starts hidden, and a touch outside closes it.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class GameOperation : public Layer {
 public:
  static Ref<GameOperation> create();
  GameOperation();

  void ShowOperation();
  void HideOperation();

  void haoyouClick();
  /// Switches the order of the hand and says so; the tray stays open.
  void paixuClick();
  void shezhiClick();
  void tuoguanClick();

  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
  void ccTouchEnded(const Touch& touch) override;

 private:
  Node* _tray;
};

}  // namespace landlord
