/*
 * Runs a wait as a small state machine that `updateState` checks each frame while the layer is
 * shown. `begin` and `addImage` prepare the target and the load list, then `show` starts the timer
 * and the loading. `setFinish` and `setTimeOut` merely record a wish, which is acted on once
 * loading is done.
 */
#include "ui/dialogs/WaitLayer.h"

#include "core/util/ResourceLoader.h"
#include "engine/Director.h"
#include "ui/Style.h"
#include "ui/animation/XiaojiAnimation.h"

namespace landlord {
namespace {

constexpr int kLimitSeconds = 30;
constexpr std::string_view kCheck = "updateState";

}  // namespace

Ref<WaitLayer> WaitLayer::create() {
  return make<WaitLayer>();
}

WaitLayer::WaitLayer() {
  setVisible(false);
}

void WaitLayer::begin(SceneFactory nextScene, Callback onTimeOut) {
  _nextScene = std::move(nextScene);
  _onTimeOut = std::move(onTimeOut);
  ResourceLoader::getResourceLoader()->clear();
}

void WaitLayer::addImage(const std::string& file) {
  ResourceLoader::getResourceLoader()->add(file);
}

void WaitLayer::show() {
  _timer.start(kLimitSeconds);
  removeAllChildren();
  addChild(XiaojiAnimation::create());
  // Drops any earlier answer, so `setFinish` counts only when called after `show`.
  _state = State::Waiting;
  registerTouches(kModalTouchPriority, true);
  setVisible(true);
  schedule(kCheck, 0, [this] { updateState(); });
  ResourceLoader::getResourceLoader()->start();
}

void WaitLayer::hide() {
  unregisterTouches();
  setVisible(false);
  unschedule(kCheck);
  _state = State::Idle;
}

void WaitLayer::setTimeOut() {
  // A request that comes after `setFinish` is ignored and cannot undo the answer.
  if (_state == State::Waiting) _state = State::TimeOutRequested;
}

void WaitLayer::updateState() {
  const bool loaded = ResourceLoader::getResourceLoader()->isLoadFinish();
  if (loaded && _state == State::Finished)
    onFinish();
  else if ((loaded && _state == State::TimeOutRequested) || _timer.isTimeOut(true))
    onTimeOut();
}

void WaitLayer::onFinish() {
  if (const SceneFactory nextScene = _nextScene) Director::get().replaceScene(nextScene());
  hide();
}

void WaitLayer::onTimeOut() {
  // Hidden first, so that a callback which calls `show` starts a new wait that is not then
  // cancelled here.
  hide();
  if (const Callback callback = _onTimeOut) callback();
}

}  // namespace landlord
