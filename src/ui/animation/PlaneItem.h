// The plane that crosses the table when a plane is played.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class PlaneItem : public Node {
 public:
  static Ref<PlaneItem> create();

  /// Flies left from the node by the window's width and its own in 1.5 seconds, and stays there.
  void play();
};

}  // namespace landlord
