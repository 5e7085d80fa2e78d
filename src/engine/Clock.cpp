/*
 * Reads real time as the steady clock's distance from `start` until `makeVirtual` sets `stopped`;
 * from then on both readings come from `virtualNow`, which `advance` moves, and the wall time adds
 * a fixed epoch to it.
 */
#include "engine/Clock.h"

#include <atomic>

namespace landlord::Clock {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;

const auto start = std::chrono::steady_clock::now();
std::atomic<bool> stopped{false};
std::atomic<microseconds> virtualNow{};
/// The wall time at which the virtual clock would have read zero.
std::atomic<microseconds> virtualEpoch{};

}  // namespace

microseconds now() {
  return stopped ? virtualNow.load() : duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
}

std::time_t wallTime() {
  if (!stopped) return std::time(nullptr);
  return duration_cast<std::chrono::seconds>(virtualEpoch.load() + virtualNow.load()).count();
}

std::tm localTime() {
  const std::time_t time = wallTime();
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

void makeVirtual(std::time_t wallTime) {
  virtualNow = now();
  // Asked for 1000 s at a reading of 5 s, the epoch becomes 995 s.
  virtualEpoch = std::chrono::seconds(wallTime) - virtualNow.load();
  // Last, so a thread that sees the flag finds both values stored.
  stopped = true;
}

bool isVirtual() {
  return stopped;
}

void advance(microseconds step) {
  virtualNow = virtualNow.load() + step;
}

}  // namespace landlord::Clock
