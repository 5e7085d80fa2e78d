// The game with no window, driven from standard input.

#include <iostream>

#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

// Answers each non-blank input line with one line. An error does not stop the loop; it is
// remembered and turns the exit code to 1 once the input ends.
int main(int argc, char** argv) {
  using namespace landlord;
  Options options;
  if (const auto exitCode = parseOptions(argc, argv, "landlord-drive", kCommandHelp, options, Shown::Nowhere))
    return *exitCode;

  std::string error;
  const auto driver = Driver::start(options, error);
  // Connecting GL before the first command makes a machine without it fail at once, with the
  // reason, and not midway at a `shot`.
  if (!driver || !driver->connectGl(error)) {
    std::cerr << "landlord-drive: " << error << '\n';
    return 1;
  }
  bool failed = false;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string answer = runCommand(*driver, line);
    failed |= answer.starts_with("error:");
    // Flushed each time, so a program at the other end of a pipe can wait for the answer before
    // sending more.
    std::cout << answer << '\n' << std::flush;
  }
  return failed ? 1 : 0;
}
