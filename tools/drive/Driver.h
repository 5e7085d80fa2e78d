// Plays the whole program with no window. With the built-in server it runs on a virtual clock that moves
// only while the links are quiet, so a seed repeats exactly; with another hall it runs at real speed. It
// draws only when asked to. One for each process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/DesktopGame.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "server/TestControls.h"

namespace landlord {

class Driver {
 public:
  /// Launched, with the logo screen running. Null, with the reason in `error`, on failure.
  static std::unique_ptr<Driver> start(const Options& options, std::string& error);
  ~Driver();

  // Input. Each is followed by one frame. Points are design points from the top-left corner.

  void key(Key key);
  void tap(Point point);
  /// On the middle of a node.
  void tap(const Node& node);
  void drag(Point from, Point to);
  void type(std::string_view text);

  // Game time.

  void frame();
  void wait(double seconds);
  /// False when `done` has not held within the limit.
  bool waitUntil(const std::function<bool()>& done, double limitSeconds = 30);
  /// Called at the end of every frame from now on, in place of the one before; may be empty.
  void afterEachFrame(std::function<void()> watcher) { _watcher = std::move(watcher); }

  /// Shows a screen or dialog of "tools/drive/Samples.h". False for an unknown name.
  bool open(const std::string& name);

  // Pictures. They need GL, which `connectGl` tells of beforehand.

  bool connectGl(std::string& error);
  /// Draws a frame and answers its draw calls.
  int draw();
  Screenshot screenshot();
  /// What a device may do at any time.
  void loseContext();

  // What the player sees.

  /// logo, hall, rooms, table, account or shop; empty on any other scene.
  std::string screen() const;
  /// Of every visible label, in drawing order.
  std::vector<std::string> texts() const;
  /// Whether a visible label contains `text`.
  bool shows(std::string_view text) const;
  /// Whether a visible sprite has that frame or file.
  bool showsPicture(std::string_view name) const;
  /// The first node of that class in the running scene, visible or not.
  template <class T>
  T* find() const {
    return static_cast<T*>(
        findNode([](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }));
  }
  Node* findNode(const std::function<bool(const Node&)>& matches) const;

  DesktopHost& host() { return _game->host(); }
  /// Only with the built-in server.
  server::TestControls server() { return server::TestControls(_game->localServer()->server()); }

 private:
  Driver(Window::Pixels size, std::unique_ptr<DesktopGame> game) : _size(size), _game(std::move(game)) {}
  void touch(TouchPhase phase, Point window);

  Window::Pixels _size;
  std::unique_ptr<Window> _window;
  std::unique_ptr<DesktopGame> _game;
  std::function<void()> _watcher;
};

}  // namespace landlord
