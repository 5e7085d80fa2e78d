// A developer's screen: the table's background with the three doubling buttons side by side.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class SceneTest : public LayerColor {
 public:
  static Ref<Scene> scene();
  static Ref<SceneTest> create();
  SceneTest();

  /// Plays the alarm in the middle. The screen hears touches only once somebody calls `registerTouches`.
  bool ccTouchBegan(const Touch& touch) override;
};

/// Has the host fetch the terminal-log address, in the shape of a thread's entry. Nothing starts it: host
/// calls belong on the game loop.
void* threadFunction(void* unused);

}  // namespace landlord
