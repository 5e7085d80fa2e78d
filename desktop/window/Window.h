// An SDL window with an OpenGL ES 2 context, or such a context with no window at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace landlord {

/// RGB bytes, row by row from the top.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool savePng(const std::string& file) const;
  bool operator==(const Screenshot&) const = default;
};

class Window {
 public:
  enum class Kind { Resizable, Fullscreen, Offscreen };
  struct Pixels {
    int width = 0;
    int height = 0;
  };

  /// With its context current. Null, with the reason in `error`, when there is no display or no GL.
  static std::unique_ptr<Window> open(Kind kind, Pixels size, std::string& error);
  ~Window();

  /// Of the drawing surface, which on a dense display is larger than the window's own measure.
  Pixels size() const;
  /// Surface pixels for each unit of a mouse position.
  float pixelsPerUnit() const;

  void present();
  /// What has been drawn and not yet presented.
  Screenshot capture() const;
  /// Drops the context with everything in it and makes a new one, as a device may at any time.
  bool renewContext();

 private:
  explicit Window(SDL_Window* window) : _window(window) {}

  SDL_Window* _window;
  void* _context = nullptr;
};

}  // namespace landlord
