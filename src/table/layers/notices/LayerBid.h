// The badges beside the seats that tell who called, robbed or doubled, and who did not.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

/// A seat has at most one badge: the child tagged with the view seat.
class LayerBid : public Layer {
 public:
  static Ref<LayerBid> create();

  /// Redraws the call and rob badges from the controller.
  void SetBid();
  /// Shows a logical chair's double decision for a second: 2 or 4 doubled, 3 did not.
  void setJiaBei(int chair, uint8_t kind);
  void clear();

 private:
  /// Null for a chair that has no seat.
  Node* addBadge(int chair, const char* frame);
};

}  // namespace landlord
