// The time-out of one login, on the game's clock.
#pragma once

#include "core/util/Duration.h"

namespace landlord {

class ConnectStatus {
 public:
  void start() {
    _state = State::Connecting;
    _timer.start(kLimitSeconds);
  }
  void loginSucceed() { _state = State::LoggedIn; }
  void clear() { _state = State::Idle; }

  /// True once, in the frame in which a pending login runs out of time.
  bool checkIsTimeOut() {
    if (_state != State::Connecting || !_timer.isTimeOut(true)) return false;
    _state = State::TimedOut;
    return true;
  }

  bool isLoginSucceed() const { return _state == State::LoggedIn; }
  bool isTimeOut() const { return _state == State::TimedOut; }

 private:
  enum class State { Idle, Connecting, LoggedIn, TimedOut };
  static constexpr int kLimitSeconds = 10;

  State _state = State::Idle;
  Duration _timer;
};

}  // namespace landlord
