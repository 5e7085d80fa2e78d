// The marquee at the top of the table. It plays the queued system messages one at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class Label;
class Sprite;

class LayerSysMsg : public Layer {
 public:
  static Ref<LayerSysMsg> create();
  LayerSysMsg();

  void update(float seconds) override;

 protected:
  /// Empties the queue.
  void onExit() override;

 private:
  /// A short text drops into the bar; a long one scrolls across it.
  void show();
  void hide();

  Rect clipRect;  ///< The bar, in window points: the text is cut at its edges.
  Sprite* barSprite;
  Label* msgLabel;
};

}  // namespace landlord
