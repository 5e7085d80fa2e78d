// Owns the running scene and the mapping of the design canvas onto the host's surface, and turns the
// host's frames into ticks and pictures. Game loop only. Only drawing needs a GL context.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Node.h"

namespace landlord {

class MessageBox;
class Renderer;

enum class ResolutionPolicy {
  ShowAll,   ///< The whole canvas is visible, with bars where the aspect differs.
  NoBorder,  ///< The canvas covers the surface and is cut where the aspect differs.
};

class Director {
 public:
  static Director& get();

  /// The surface's size in pixels; 1280 x 720 until set. May change at any time.
  void setFrameSize(Size pixels) { _frameSize = pixels; }
  Size frameSize() const { return _frameSize; }
  void setDesignResolution(Size size, ResolutionPolicy policy);
  /// The canvas in points; 1280 x 720 until set.
  Size winSize() const { return _winSize; }
  /// Where the canvas lies on the surface, in pixels.
  Rect viewport() const;
  /// The window point under a pixel that is counted from the surface's top-left corner.
  Point toWindow(Point pixel) const;

  /// The pace that the host should keep, in seconds.
  void setFrameInterval(float seconds) { _frameInterval = seconds; }
  float frameInterval() const { return _frameInterval; }

  /// Runs the scene from the end of this frame on (also the first scene). The last request wins.
  void replaceScene(Ref<Scene> scene);
  Scene* runningScene() const { return _running.get(); }
  /// The scene that waits for the frame's end, if any.
  Scene* nextScene() const { return _next.get(); }

  /// While paused nothing ticks.
  void pause() { _paused = true; }
  void resume();
  bool isPaused() const { return _paused; }

  /// Asks the host to end the program.
  void end() { _ended = true; }
  bool hasEnded() const { return _ended; }

  /// A box above every scene. The game goes on beneath; Enter, Back or a tap closes it.
  void showMessageBox(const std::string& title, const std::string& message);
  /// The box while it shows.
  MessageBox* messageBox() const;

  /// One frame of the game: ticks by the game clock's time since the last one, then changes scene.
  void step();
  /// The same for a given time.
  void step(float seconds);
  void draw();
  /// Draws only when the picture would differ from the last one drawn. True when it drew.
  bool drawIfChanged();
  /// The first half of `draw`: turns the scene into triangles and leaves them with the renderer.
  void compose();
  /// How many the last `draw` made.
  int drawCalls() const;

  /// The host has a new GL context: shaders and textures are made again as they are needed.
  void restoreContext();
  /// Drops the scenes and the sounds.
  void shutDown();

  Renderer& renderer() { return *_renderer; }

 private:
  Director();
  void changeScene();

  Size _frameSize{1280, 720};
  Size _winSize{1280, 720};
  ResolutionPolicy _policy = ResolutionPolicy::ShowAll;
  float _frameInterval = 1.0f / 60;
  Ref<Scene> _running;
  Ref<Scene> _next;
  Ref<MessageBox> _messageBox;
  Renderer* _renderer;
  long long _lastStep = -1;  ///< Microseconds on the game clock; negative when no time is owed.
  bool _paused = false;
  bool _ended = false;
};

/// The canvas in points.
inline Size winSize() {
  return Director::get().winSize();
}

}  // namespace landlord
