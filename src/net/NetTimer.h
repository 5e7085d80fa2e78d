// The heartbeat of everything that is not a screen: a node in no scene that ticks the connection manager, the
// keep-alive and the core's managers every frame.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class NetTimer final : public Node {
 public:
  /// The first call starts the ticking, which never ends.
  static NetTimer* getNetTimer();

  void update(float seconds) override;
};

}  // namespace landlord
