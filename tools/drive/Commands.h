// The driver's line protocol.
#pragma once

#include <string>

namespace landlord {

class Driver;

extern const char* const kCommandHelp;

/// Carries out one command. The answer is one line: "ok", "error: " and why, or JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace landlord
