// The face by which a host drives the game. The host owns window, drawing context, loop and input, and
// makes every call here on the one thread that has the context: the game loop.
#pragma once

#include <string>
#include <string_view>

#include "engine/Input.h"

namespace landlord {

class Host;

class GameApp {
 public:
  static GameApp* getGameApp();

  /// Before `nativeInit`. The host is not owned and must stay alive until `shutdown`.
  void setHost(Host* host);

  /// Before `nativeInit`: where the baked assets are, and a folder for the stored settings, which is made
  /// if need be. An empty `assets` keeps the engine's default. False when the data folder cannot be used.
  bool setFolders(const std::string& assets, const std::string& data, std::string* problem = nullptr);

  /// The host has a new drawing context of this size in pixels. The first call launches the game; a later
  /// one means that the old context was lost, and only brings shaders and pictures back.
  void nativeInit(int width, int height);
  bool isLaunched() const { return _launched; }

  /// The surface changed its size. The canvas chosen at launch stays, and is shown whole.
  void resize(int width, int height);

  /// One frame of game time: the host's answers, then timers, actions and a waiting change of scene.
  void step();
  /// Draws the frame, even one that shows the same as the last: for a host that shows its surface after every
  /// frame, since what a surface holds once shown is undefined, and for a screenshot.
  void draw();
  /// Draws the frame only when it differs from the last one drawn, and then answers true: the host shows it.
  /// Otherwise the host keeps showing what it has, unless the window lost it, and then calls `draw`.
  bool drawIfChanged();

  void key(Key key);
  /// In surface pixels from the top left.
  void touch(TouchPhase phase, float x, float y);
  /// For the attached text field, in UTF-8.
  void insertText(std::string_view text);
  void deleteBackward();
  /// Whether a text field is attached, so that the host should offer its keyboard.
  bool wantsText() const;

  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  /// The player chose to leave: the host should call `shutdown` and close.
  bool hasEnded() const;

  /// Closes the links and frees scenes, pictures and sound, while the context is still there. The game
  /// cannot be launched again in this process.
  void shutdown();

 private:
  void launch(int width, int height);

  bool _launched = false;
};

}  // namespace landlord
