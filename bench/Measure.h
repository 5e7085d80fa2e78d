// Clocks and gauges for this process and for others.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace landlord {

using Seconds = std::chrono::duration<double>;

inline constexpr Seconds kFrameTime{1.0 / 60};
inline constexpr pid_t kThisProcess = 0;

/// Of all its threads: a software GL driver draws on threads of its own.
Seconds processCpuTime(pid_t process = kThisProcess);
Seconds threadCpuTime();
double residentMegabytes(pid_t process = kThisProcess);

/// By the wall clock.
Seconds timed(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

class Timings {
 public:
  void add(Seconds time) { _times.push_back(time); }
  /// The time that this share of the samples stays within. Needs a sample.
  Seconds within(double share);
  Seconds median() { return within(0.5); }

 private:
  std::vector<Seconds> _times;
};

}  // namespace landlord
