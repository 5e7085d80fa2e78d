// The time-out of one login, on the game's clock.
#pragma once

#include "core/Duration.h"

namespace landlord {

class ConnectStatus {
 public:
  void start() {
    state_ = State::Connecting;
    timer_.start(kLimitSeconds);
  }
  void loginSucceed() { state_ = State::LoggedIn; }
  void clear() { state_ = State::Idle; }

  /// True once, in the frame in which a pending login runs out of time.
  bool checkIsTimeOut() {
    if (state_ != State::Connecting || !timer_.isTimeOut(true)) return false;
    state_ = State::TimedOut;
    return true;
  }

  bool isLoginSucceed() const { return state_ == State::LoggedIn; }
  bool isTimeOut() const { return state_ == State::TimedOut; }

 private:
  enum class State { Idle, Connecting, LoggedIn, TimedOut };
  static constexpr int kLimitSeconds = 10;

  State state_ = State::Idle;
  Duration timer_;
};

}  // namespace landlord
