// A time-out in whole seconds on the game's clock, which its owner tests once a frame.
#pragma once

#include <chrono>

namespace landlord {

class Duration {
 public:
  /// Starts anew, also when running.
  void start(int limitSeconds);
  void stop() { _running = false; }
  bool isRunning() const { return _running; }

  /// True once more whole seconds than the limit have passed: a limit of 10 runs out after 11 seconds.
  /// False when not running. With `stopWhenOut` it is true only once.
  bool isTimeOut(bool stopWhenOut);

 private:
  std::chrono::microseconds _start{};
  std::chrono::seconds _limit{};
  bool _running = false;
};

}  // namespace landlord
