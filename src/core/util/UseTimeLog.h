// Named stopwatches that log how long a step took. Game loop only.
#pragma once

#include <string>

namespace landlord::UseTimeLog {

/// Replaces a running stopwatch of the same name.
void start(const std::string& name);

/// Logs the time and forgets the stopwatch; nothing when none has the name.
void end(const std::string& name);

}  // namespace landlord::UseTimeLog
