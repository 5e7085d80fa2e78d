// The deal: a card back flies to the three seats in turn while the own hand grows.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class Sprite;

class LayerFaPai : public Layer {
 public:
  static Ref<LayerFaPai> create();

  /// Deals from the start. At the end it tells the server, and marks the deal as done in the controller.
  void play();
  /// Abandons a running deal and tells nobody.
  void cancel();

 private:
  void moveDownCallBack();
  void moveRightCallBack();
  void playOverCallBack();

  Sprite* cardBack = nullptr;
  int dealtCount = 0;
};

}  // namespace landlord
