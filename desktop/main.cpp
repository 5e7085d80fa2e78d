// The game in a window.

#include <iostream>

#include "desktop/DataFolder.h"
#include "desktop/DesktopGame.h"
#include "desktop/WindowLoop.h"

int main(int argc, char** argv) {
  using namespace landlord;
  Options options;
  const char* description = "斗地主. The arrows, Enter and Escape are the remote; the mouse is touch.";
  if (const auto exitCode = parseOptions(argc, argv, "landlord", description, options)) return *exitCode;

  std::string error;
  // Before the window, so that a copy that cannot have the folder says so and goes at once.
  if (!holdDataFolder(options.dataDir, error)) {
    std::cerr << "landlord: " << error << '\n';
    return 1;
  }
  const auto window = Window::open(options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable,
                                   options.size, error);
  if (window) options.size = window->size();
  const auto game = window ? DesktopGame::launch(options, LocalServer::Mode::Threaded, error) : nullptr;
  if (!game) {
    std::cerr << "landlord: " << error << '\n';
    return 1;
  }
  WindowLoop(*window, *game).run();
  return 0;
}
