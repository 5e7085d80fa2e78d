// Loops a frame sequence for ever.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class RepeatAnimation : public Node {
 public:
  static Ref<RepeatAnimation> create();

  /// Plays the frames `prefix` + "0.png" and onward, resting `pause` seconds after each pass. For a count
  /// of 1, `prefix` is the name of a still frame.
  void play(const std::string& prefix, int count, float delay, float pause = 0);
  void stop() { removeAllChildren(); }
};

}  // namespace landlord
