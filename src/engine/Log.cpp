/*
 * Writes each line to a spdlog logger on standard error, then hands it to the listener if there is
 * one. The level holds back lines from the logger alone. The mutex guards the listener; the logger
 * relies on its sink's own lock.
 */
#include "engine/Log.h"

// The build of spdlog that Debian ships.
#define SPDLOG_COMPILED_LIB
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace landlord::Log {
namespace {

struct State {
  State() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

  spdlog::logger logger{"landlord", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::mutex mutex;
  std::function<void(std::string_view)> listener;
};

/// Never destroyed: the links' threads may still log while the process ends.
State& state() {
  static auto* instance = new State;
  return *instance;
}

spdlog::level::level_enum convert(Level level) {
  // Indexed by `Level`, so the order must match that enum.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void write(Level level, std::string_view line) {
  state().logger.log(convert(level), spdlog::string_view_t(line.data(), line.size()));
  // Held during the call, so listeners run one at a time. A listener must not log or call
  // `setListener`: the mutex is not recursive.
  const std::lock_guard lock(state().mutex);
  if (state().listener) state().listener(line);
}

void setLevel(Level level) {
  state().logger.set_level(convert(level));
}

void setListener(std::function<void(std::string_view)> listener) {
  const std::lock_guard lock(state().mutex);
  state().listener = std::move(listener);
}

}  // namespace landlord::Log
