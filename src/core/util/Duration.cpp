/*
 * Takes the elapsed time afresh at each test and rounds it down, so even a limit of 0 lasts one
 * second.
 */
#include "core/util/Duration.h"

#include "engine/Clock.h"

namespace landlord {

void Duration::start(int limitSeconds) {
  _start = Clock::now();
  _limit = std::chrono::seconds(limitSeconds);
  _running = true;
}

bool Duration::isTimeOut(bool stopWhenOut) {
  if (!_running || std::chrono::floor<std::chrono::seconds>(Clock::now() - _start) <= _limit) return false;
  if (stopWhenOut) stop();
  return true;
}

}  // namespace landlord
