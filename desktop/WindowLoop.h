// The desktop's frame loop: turns SDL's events into the remote's keys, touches and text, and keeps the pace.
#pragma once

#include <chrono>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace landlord {

class DesktopGame;
class GameApp;
class Window;
enum class TouchPhase;

class WindowLoop {
 public:
  /// Logged once the first frame is complete; the start is timed by it.
  static constexpr const char* kFirstFrameLine = "the first frame is shown";

  WindowLoop(Window& window, DesktopGame& game);

  /// Until the player leaves or the window is closed.
  void run();

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  void touch(TouchPhase phase, int x, int y);
  void setBackground(bool background);
  void offerKeyboard();
  /// True when there is a new picture to show.
  bool drawFrame();
  void waitForNextFrame();

  Window& _window;
  DesktopGame& _game;
  GameApp& _app;
  std::chrono::steady_clock::time_point _nextFrame;
  bool _hasShown = false;
  bool _mustDraw = true;  ///< The window has lost what it showed, or shows it at another size.
  bool _closed = false;
  bool _background = false;
};

}  // namespace landlord
