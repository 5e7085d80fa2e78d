// One-shot timers on the clock that the server's owner supplies.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace landlord::server {

class Timers {
 public:
  using Time = std::chrono::microseconds;

  explicit Timers(std::function<Time()> now) : _now(std::move(now)) {}

  Time now() const { return _now(); }

  /// Earliest first, and among equals in the order of starting.
  void runDue() {
    while (untilNext() == Time::zero()) _pending.extract(_pending.begin()).mapped()();
  }

  std::optional<Time> untilNext() const {
    if (_pending.empty()) return std::nullopt;
    return std::max(_pending.begin()->first.first - _now(), Time::zero());
  }

 private:
  friend class Timer;
  using Key = std::pair<Time, std::uint64_t>;

  std::function<Time()> _now;
  std::map<Key, std::function<void()>> _pending;
  std::uint64_t _started = 0;
};

/// Holds at most one pending action, which dies with it. The action may restart or destroy its timer.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  void start(Timers& timers, Timers::Time delay, std::function<void()> action) {
    stop();
    _timers = &timers;
    _key = {timers._now() + delay, ++timers._started};
    timers._pending.emplace(_key, std::move(action));
  }

  void stop() {
    if (_timers) _timers->_pending.erase(_key);
  }

  bool isRunning() const { return _timers && _timers->_pending.contains(_key); }

 private:
  Timers* _timers = nullptr;
  Timers::Key _key;
};

}  // namespace landlord::server
