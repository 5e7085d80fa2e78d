// The platform log: one line for each event, on standard error. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace landlord::Log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

/// Lines below this level do not reach standard error. Info at the start.
void setLevel(Level level);

/// Also hands every line, of any level, to `listener`; an empty one ends that.
void setListener(std::function<void(std::string_view)> listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args... args) {
  write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args... args) {
  write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args... args) {
  write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args... args) {
  write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace landlord::Log
