/*
 * Runs a frame in two halves. `step` ticks the scheduler, brings in a waiting scene and updates
 * the sounds; `draw` and `drawIfChanged` compose the scene, then the message box above it, and
 * submit the result. A request for a scene only fills `_next`, so the tasks of a tick still run
 * with the old scene in place.
 */
#include "engine/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MessageBox.h"

namespace landlord {

Director& Director::get() {
  // Never destroyed: scenes end in `shutDown`, while what they refer to still exists.
  static auto* instance = new Director;
  return *instance;
}

Director::Director() : _renderer(new Renderer) {}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
  _winSize = size;
  _policy = policy;
}

Rect Director::viewport() const {
  // A 1280 x 720 canvas on a 1920 x 1200 surface gives 1.5 and 1.67. ShowAll takes 1.5: the view
  // is 1920 x 1080 with bars of 60 pixels above and below.
  const auto [fit, cover] =
      std::minmax({_frameSize.width / _winSize.width, _frameSize.height / _winSize.height});
  const float scale = _policy == ResolutionPolicy::ShowAll ? fit : cover;
  const Size size{_winSize.width * scale, _winSize.height * scale};
  return {std::round((_frameSize.width - size.width) / 2), std::round((_frameSize.height - size.height) / 2),
          size.width, size.height};
}

Point Director::toWindow(Point pixel) const {
  const Rect view = viewport();
  // Flips y, as pixels count from the top and the view from the bottom. In the example above, row
  // 60 gives (1200 - 60 - 60) * 720 / 1080 = 720, the canvas's top edge.
  return Point{pixel.x - view.x, _frameSize.height - pixel.y - view.y} * (_winSize.height / view.height);
}

void Director::replaceScene(Ref<Scene> scene) {
  Dispatch::keepAlive(std::exchange(_next, std::move(scene)));
}

void Director::resume() {
  _paused = false;
  // The next `step` passes 0 seconds, so a gap in the host's frames is not made up in one large
  // tick.
  _lastStep = -1;
}

void Director::showMessageBox(const std::string& title, const std::string& message) {
  _messageBox = make<MessageBox>(title, message);
}

MessageBox* Director::messageBox() const {
  return _messageBox && _messageBox->isVisible() ? _messageBox.get() : nullptr;
}

void Director::step() {
  const long long now = Clock::now().count();
  const std::chrono::microseconds passed(_lastStep < 0 ? 0 : now - _lastStep);
  _lastStep = now;
  step(std::chrono::duration<float>(passed).count());
}

void Director::step(float seconds) {
  if (!_paused) Scheduler::tick(seconds);
  if (_next) changeScene();
  Audio::update();
}

void Director::changeScene() {
  // Keeps the old scene alive until the new one has entered.
  const Dispatch dispatch;
  // Emptied before `exit` and `enter` run, so that a request made by either waits for the next
  // frame.
  Ref<Scene> next = std::move(_next);
  if (_running) _running->exit();
  Dispatch::keepAlive(std::exchange(_running, std::move(next)));
  if (_running) _running->enter();
  _renderer->sceneChanged();
}

void Director::draw() {
  compose();
  _renderer->submit();
}

bool Director::drawIfChanged() {
  compose();
  return _renderer->submitIfChanged();
}

void Director::compose() {
  const Rect view = viewport();
  _renderer->begin(_frameSize, view, view.height / _winSize.height);
  if (_running) _running->visit(*_renderer, {}, 1);
  if (_messageBox) _messageBox->visit(*_renderer, {}, 1);
  _renderer->end();
}

int Director::drawCalls() const {
  return _renderer->drawCalls();
}

void Director::restoreContext() {
  _renderer->forgetContext();
}

void Director::shutDown() {
  _next.reset();
  changeScene();
  // The old scene may have asked for another while it exited.
  _next.reset();
  _messageBox.reset();
  _renderer->shutDown();
  Audio::shutDown();
}

}  // namespace landlord
