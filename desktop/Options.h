// The command line that the desktop game and the driver share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "desktop/window/Window.h"

namespace landlord {

struct Options {
  Window::Pixels size{1280, 720};
  bool fullscreen = false;
  std::string dataDir;
  std::string hallHost;  ///< Empty: the stand-in server runs inside the process.
  uint16_t hallPort = 0;
  std::string hostProfile;
  std::optional<uint64_t> seed;
};

/// Where the game is shown, which is what `--size` and `--fullscreen` act on.
enum class Shown { InAWindow, Nowhere };

/// Fills `options`. An exit code when the program should end instead: it has then printed the help, the
/// version or one line on what is wrong.
std::optional<int> parseOptions(int argc, char** argv, const std::string& name,
                                const std::string& description, Options& options,
                                Shown shown = Shown::InAWindow);

}  // namespace landlord
