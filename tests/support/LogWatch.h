// Collects every line of the log while it lives, for a test that looks for what must not be logged.
#pragma once

#include <string>

#include "engine/Log.h"

namespace landlord {

struct LogWatch {
  LogWatch() {
    Log::setListener([this](std::string_view line) { text += line; });
  }
  ~LogWatch() { Log::setListener({}); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  std::string text;
};

}  // namespace landlord
