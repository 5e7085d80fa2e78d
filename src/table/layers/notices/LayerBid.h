// The badges beside the seats that tell who called, robbed or doubled, and who did not.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

/// A seat has at most one badge: the child tagged with the view seat.
class LayerBid : public Layer {
 public:
  static Ref<LayerBid> create();

  /// Redraws the call badges from the controller, then the rob badges.
  void SetBid();
  /// In the robbing, a rob decision takes the place of its seat's call badge.
  void SetRob();
  /// Shows a logical chair's double decision for a second: 2 or 4 doubled, 3 did not. A chair without a
  /// seat shows it where a new toast stands.
  void setJiaBei(int chair, uint8_t kind);
  void clear();

 private:
  /// A seat's badge takes the place of the one that it had.
  void setBadge(int chair, const char* frame);
};

}  // namespace landlord
