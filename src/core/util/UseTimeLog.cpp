/*
 * Keeps start times in one map by name, shared by all callers, so `end` must be given the very
 * name that `start` got.
 */
#include "core/util/UseTimeLog.h"

#include <map>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace landlord::UseTimeLog {
namespace {

std::map<std::string, std::chrono::microseconds>& startTimes() {
  static std::map<std::string, std::chrono::microseconds> times;
  return times;
}

}  // namespace

void start(const std::string& name) {
  startTimes()[name] = Clock::now();
}

void end(const std::string& name) {
  // Extracting takes the entry out as it is looked up, so a second `end` finds nothing.
  if (const auto watch = startTimes().extract(name))
    Log::debug("{} 耗时 {:.3f} 秒", name,
               std::chrono::duration<double>(Clock::now() - watch.mapped()).count());
}

}  // namespace landlord::UseTimeLog
