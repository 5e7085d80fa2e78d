// A shop page that lists the last purchases, oldest first. Its text is light, for a dark background.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class LayerShopRecord : public Layer {
 public:
  static Ref<LayerShopRecord> create();
  LayerShopRecord();

  /// Draws the rows anew from the store.
  void reset();
  void onPayRet(bool /*succeeded*/) { reset(); }

 private:
  Node* _rows;
};

}  // namespace landlord
