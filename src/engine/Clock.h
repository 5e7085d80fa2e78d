// The one clock of the game. It runs at real speed until a test or the driver takes it over, after
// which it moves only when told to. Safe on any thread.
#pragma once

#include <chrono>
#include <ctime>

namespace landlord::Clock {

/// Monotonic time since the process started.
std::chrono::microseconds now();

/// Seconds since 1970.
std::time_t wallTime();

/// `wallTime` in the device's time zone.
std::tm localTime();

/// Stops the clock and sets the wall time; from here on only `advance` moves it.
void makeVirtual(std::time_t wallTime);
bool isVirtual();
void advance(std::chrono::microseconds step);

}  // namespace landlord::Clock
