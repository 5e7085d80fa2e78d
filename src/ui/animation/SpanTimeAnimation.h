// Loops a frame sequence for about a span of time and then removes its picture.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class SpanTimeAnimation : public Node {
 public:
  static Ref<SpanTimeAnimation> create();

  /// Plays the frames `prefix` + "0.png" and onward span / ((count - 1) x delay) whole times. Does nothing
  /// for fewer than two frames.
  void play(const std::string& prefix, int count, float delay, float span);
  void stop() { removeAllChildren(); }
};

}  // namespace landlord
