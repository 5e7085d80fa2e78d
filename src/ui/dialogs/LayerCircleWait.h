// A spinner that swallows every touch while shown. It starts hidden.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class LayerCircleWait : public Layer {
 public:
  static Ref<LayerCircleWait> create();
  LayerCircleWait();

  /// (0, 0) stands for the window's centre.
  void show(Point position = {});
  void hide();

  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
};

}  // namespace landlord
