/*
 * Opens an SDL window with an OpenGL ES 2 context, presents what is drawn into it and reads
 * pictures back for PNG files. The order inside open matters: the driver is chosen before SDL's
 * video starts, and the GL attributes are set before the window is made, because SDL reads them at
 * those moments. The Window owns both the SDL window and the context, and renewContext swaps the
 * context while the window stays.
 */
#include "desktop/window/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace landlord {
namespace {

constexpr const char* kTitle = "斗地主";
constexpr Window::Pixels kSmallest{320, 180};
// Bytes per pixel, in the kept picture and in what GL hands back.
constexpr int kRgb = 3;
constexpr int kRgba = 4;

/// SDL falls back to drivers that show nothing when it finds no display.
bool hasDisplay() {
  // Needs video to be started, as SDL names no driver before that. A driver set through the
  // environment is accepted whatever it is, which is how the offscreen kind passes: open sets the
  // variable first.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

bool Screenshot::savePng(const std::string& file) const {
  // The surface borrows the pixels, so freeing it leaves `rgb` alone. SDL wants a mutable pointer,
  // though saving only reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), width, height,
                                                            kRgb * 8, width * kRgb, SDL_PIXELFORMAT_RGB24);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

std::unique_ptr<Window> Window::open(Kind kind, Pixels size, std::string& error) {
  // Call it right after the step that failed, before another SDL call can replace the error text.
  const auto fail = [&error](const char* what) {
    error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (kind == Kind::Offscreen) {
    // The 1 overwrites a driver already chosen in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
  }
  // Without this folder there is no Wayland, and looking for it only prints a complaint.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open the display");
  if (!hasDisplay()) {
    error = "there is no display to open a window on";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  // With high DPI allowed, the surface may have more pixels than the size asked for, so callers
  // should go by size() afterwards.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Takes the desktop's own resolution without switching the display mode.
  if (kind == Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* opened = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, flags);
  if (!opened) return fail("cannot open a window with OpenGL ES 2");
  // Held until the process ends: an unloaded GL driver would leave its allocations looking like leaks.
  SDL_GL_LoadLibrary(nullptr);
  if (kind != Kind::Offscreen) SDL_SetWindowMinimumSize(opened, kSmallest.width, kSmallest.height);
  // Owned from here on, so a failure below also destroys the SDL window.
  std::unique_ptr<Window> window(new Window(opened));
  if (!window->renewContext()) return fail("OpenGL ES 2 is not available");
  return window;
}

Window::~Window() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

Window::Pixels Window::size() const {
  Pixels pixels;
  SDL_GL_GetDrawableSize(_window, &pixels.width, &pixels.height);
  return pixels;
}

float Window::pixelsPerUnit() const {
  int units = 1;
  SDL_GetWindowSize(_window, &units, nullptr);
  // Only the widths are compared; the one factor serves both axes.
  return static_cast<float>(size().width) / static_cast<float>(units);
}

void Window::present() {
  SDL_GL_SwapWindow(_window);
}

Screenshot Window::capture() const {
  const auto [width, height] = size();
  std::vector<uint8_t> rgba(width * height * kRgba);
  // RGBA bytes are the format that every OpenGL ES 2 can read back; the alpha is dropped below.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  Screenshot shot{width, height, std::vector<uint8_t>(width * height * kRgb)};
  for (int row = 0; row < height; ++row) {
    // GL's first row is the bottom one, so the rows are turned over: at a height of 180, row 0 of
    // the shot comes from row 179.
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &rgba[(height - 1 - row) * width * kRgba],
                      width * kRgba, SDL_PIXELFORMAT_RGB24, &shot.rgb[row * width * kRgb], width * kRgb);
  }
  return shot;
}

bool Window::renewContext() {
  if (_context) SDL_GL_DeleteContext(_context);
  // SDL also makes the new context current. The swap interval goes with the context and has to be
  // set again each time.
  _context = SDL_GL_CreateContext(_window);
  if (_context) SDL_GL_SetSwapInterval(1);
  return _context != nullptr;
}

}  // namespace landlord
