/*
 * Turns the kernel's running CPU totals and page counts into seconds and megabytes, so that work
 * costs the difference of two readings, and ranks collected samples.
 */
#include "bench/Measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace landlord {
namespace {

Seconds readClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Seconds processCpuTime(pid_t process) {
  clockid_t clock{};
  // A process whose clock cannot be found counts as zero seconds.
  return clock_getcpuclockid(process, &clock) == 0 ? readClock(clock) : Seconds{};
}

Seconds threadCpuTime() {
  return readClock(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes(pid_t process) {
  constexpr double kMegabyte = 1e6;
  double mappedPages = 0, residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process == kThisProcess ? getpid() : process)) >> mappedPages >>
      residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

Seconds Timings::within(double share) {
  // With 15 samples and a share of 0.5 the place is 0.5 * 14 = 7, the eighth smallest. Finding it
  // reorders the samples.
  const auto place = _times.begin() + static_cast<long>(share * static_cast<double>(_times.size() - 1));
  std::ranges::nth_element(_times, place);
  return *place;
}

}  // namespace landlord
