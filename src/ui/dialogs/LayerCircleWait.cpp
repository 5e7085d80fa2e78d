/*
 * Puts a looping picture on a layer that takes touches from `show` until `hide`. Each `show`
 * removes the last spinner before it adds one, so a repeated call moves the spinner instead of
 * adding a second.
 */
#include "ui/dialogs/LayerCircleWait.h"

#include "engine/Director.h"
#include "ui/Style.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kFrames = 8;

}  // namespace

Ref<LayerCircleWait> LayerCircleWait::create() {
  return make<LayerCircleWait>();
}

LayerCircleWait::LayerCircleWait() {
  setVisible(false);
}

void LayerCircleWait::show(Point position) {
  registerTouches(kModalTouchPriority, true);
  setVisible(true);
  removeAllChildren();
  addChild(makeFrameLoop("waiting", kFrames, kUsualFrameSeconds, 1),
           position == Point{} ? winSize().centre() : position);
}

void LayerCircleWait::hide() {
  removeAllChildren();
  setVisible(false);
  unregisterTouches();
}

}  // namespace landlord
