// One-shot timers on the clock that the server's owner supplies.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace landlord::server {

class Timers {
 public:
  using Time = std::chrono::microseconds;

  explicit Timers(std::function<Time()> now) : m_now(std::move(now)) {}

  /// Earliest first, and among equals in the order of starting.
  void runDue() {
    while (untilNext() == Time::zero()) m_pending.extract(m_pending.begin()).mapped()();
  }

  std::optional<Time> untilNext() const {
    if (m_pending.empty()) return std::nullopt;
    return std::max(m_pending.begin()->first.first - m_now(), Time::zero());
  }

 private:
  friend class Timer;
  using Key = std::pair<Time, std::uint64_t>;

  std::function<Time()> m_now;
  std::map<Key, std::function<void()>> m_pending;
  std::uint64_t m_started = 0;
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
    m_timers = &timers;
    m_key = {timers.m_now() + delay, ++timers.m_started};
    timers.m_pending.emplace(m_key, std::move(action));
  }

  void stop() {
    if (m_timers) m_timers->m_pending.erase(m_key);
  }

  bool isRunning() const { return m_timers && m_timers->m_pending.contains(m_key); }

 private:
  Timers* m_timers = nullptr;
  Timers::Key m_key;
};

}  // namespace landlord::server
