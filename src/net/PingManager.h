// The room's keep-alive, on the game's clock: a ping every eleven seconds, and as long for its answer.
#pragma once

#include "core/util/Duration.h"

namespace landlord {

class PingManager {
 public:
  static PingManager* getPingManager();

  void start();
  void stop();
  void update();

  /// The answer arrived. One that is late, doubled or unasked is ignored.
  void OnPingMe();

  /// An answer failed to come. Stays true until the room link is closed or logs on again.
  bool isPingTimeOut() const { return _state == PingStatus_TimeOut; }

 private:
  enum PingStatus {
    PingStatus_Start = 1,
    PingStatus_Sent,
    PingStatus_Answered,
    PingStatus_TimeOut,
    PingStatus_Stop
  };

  void waitIn(PingStatus state);

  PingStatus _state = PingStatus_Stop;
  Duration _wait;  ///< for the next ping or, once that is sent, for its answer
};

}  // namespace landlord
