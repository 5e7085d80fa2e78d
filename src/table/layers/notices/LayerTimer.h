// The table's one turn clock, which also drives the controller's timers.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class Timer;

class LayerTimer : public Layer {
 public:
  static constexpr int kCurrentChair = -1;

  static Ref<LayerTimer> create();
  LayerTimer();

  /// Replaces the running clock by one at the seat of a logical chair (or of `kCurrentChair`). It reports
  /// `seconds - 1` down to 0 to the controller's `OnTimerPerSecond`, and then calls `OnTimer` every second
  /// until it is stopped.
  void SetTimer(int id, int seconds, int chair, bool visible);
  void killTimer();
  bool isTimerExist(int id) const;
  /// Renews the picture after the background; the count goes on.
  void onResume();

 private:
  void tick();

  Timer* timer;
};

}  // namespace landlord
