/*
 * Runs the game in its window: each pass takes in the waiting SDL events, advances the game one
 * step, draws if there is something new and sleeps until the next frame is due. Events reach the
 * app as keys, touches, text or sizes, and some also set flags that the loop reads later in the
 * pass. While minimized, the loop blocks on events and neither steps nor draws. GameApp must exist
 * before the loop is built, as the constructor dereferences it.
 */
#include "desktop/WindowLoop.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <optional>
#include <thread>

#include "app/GameApp.h"
#include "desktop/DesktopGame.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace landlord {
namespace {

// None for a key the remote lacks. Typed characters do not depend on this: they arrive separately
// as SDL_TEXTINPUT.
std::optional<Key> remoteKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

std::optional<Key> remoteKey(const SDL_ControllerButtonEvent& event) {
  switch (event.button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B: return Key::Back;
    case SDL_CONTROLLER_BUTTON_START: return Key::Menu;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

void afterFirstFrame() {
  // Blocks until GL has carried out the commands given so far, so the line is logged for a
  // finished picture and not for a queued one.
  glFinish();
  Log::info("{}", WindowLoop::kFirstFrameLine);
  // Looking for controllers takes a while, so the logo comes first.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace

WindowLoop::WindowLoop(Window& window, DesktopGame& game)
    : _window(window), _game(game), _app(*GameApp::getGameApp()) {}

void WindowLoop::run() {
  while (!_closed && !_app.hasEnded()) {
    SDL_Event event;
    // Sleeps until something arrives instead of spinning; the polling below then drains whatever
    // else is queued.
    if (_background && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    // Read again because the events just handled may have minimized or restored the window. A
    // restore lets this same pass go on to draw.
    if (_background) continue;
    _game.step();
    offerKeyboard();
    if (drawFrame()) {
      _window.present();
      // The exchange gives the old value, so this runs once, after the first picture has been
      // presented.
      if (!std::exchange(_hasShown, true)) afterFirstFrame();
    }
    waitForNextFrame();
  }
}

void WindowLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _closed = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: _app.insertText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button is a finger. Motion likewise counts only while it is held, since a
      // finger cannot hover.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
            event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    // Here `which` is a device index, but on removal it is an instance id, hence the lookup there.
    // Buttons are reported only for controllers that have been opened.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const auto key = remoteKey(event.cbutton)) _app.key(*key);
      break;
    default: break;
  }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& event) {
  // Not a remote key, so it goes to the text alone. Repeats pass too, and holding it keeps
  // deleting.
  if (event.keysym.sym == SDLK_BACKSPACE) _app.deleteBackward();
  const std::optional<Key> key = remoteKey(event.keysym.sym);
  // Holding Left or Right runs along the hand; holding any other key must not decide twice.
  if (key && (!event.repeat || key == Key::Left || key == Key::Right)) _app.key(*key);
}

void WindowLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Asks the window for its size because the event carries window units, while drawing needs
      // surface pixels.
      _app.resize(_window.size().width, _window.size().height);
      _mustDraw = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED: _mustDraw = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setBackground(false); break;
    default: break;
  }
}

void WindowLoop::touch(TouchPhase phase, int x, int y) {
  // SDL gives mouse positions in window units. With a surface 2560 pixels wide behind 1280 units
  // the scale is 2, and a click at (100, 50) becomes a touch at (200, 100).
  const float scale = _window.pixelsPerUnit();
  _app.touch(phase, static_cast<float>(x) * scale, static_cast<float>(y) * scale);
}

void WindowLoop::setBackground(bool background) {
  // A window can be maximized without having been minimized, so the app is told only when the
  // state really changes.
  if (std::exchange(_background, background) == background) return;
  if (background) {
    _app.applicationDidEnterBackground();
  } else {
    _app.applicationWillEnterForeground();
    _mustDraw = true;
  }
}

/// Text input stays off unless a field wants it, so that an input method does not take the remote's keys.
void WindowLoop::offerKeyboard() {
  // Compared with SDL's own state on each frame, so input is started or stopped only when the two
  // differ.
  const bool active = SDL_IsTextInputActive();
  if (_app.wantsText() && !active) SDL_StartTextInput();
  if (!_app.wantsText() && active) SDL_StopTextInput();
}

/// A still picture is neither drawn nor presented again: the window keeps showing it.
bool WindowLoop::drawFrame() {
  // Reading the flag clears it. When it was set, the picture is drawn even if the app has not
  // changed, because the window no longer shows it.
  if (!std::exchange(_mustDraw, false)) return _app.drawIfChanged();
  _app.draw();
  return true;
}

/// Where presenting waits for the display, nothing is left to wait for here.
void WindowLoop::waitForNextFrame() {
  using namespace std::chrono;
  // Frames are due at fixed steps, so a quick frame does not shift the pace. With an interval of
  // 20 ms and the last frame due at 100, finishing at 110 sleeps until 120. Finishing at 130
  // restarts the count from 130, with no burst of frames to catch up. The first call also starts
  // from now, as the time point begins at the clock's epoch.
  const auto interval = duration_cast<nanoseconds>(duration<float>(Director::get().frameInterval()));
  _nextFrame = std::max(_nextFrame + interval, steady_clock::now());
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace landlord
