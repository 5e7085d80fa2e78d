/*
 * Loops the plane's frames and moves it at the same time, after clearing the plane of an earlier
 * play.
 */
#include "ui/animation/PlaneItem.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kFrames = 3;
constexpr float kFrameSeconds = 0.1f;
constexpr float kFlightSeconds = 1.5f;

}  // namespace

Ref<PlaneItem> PlaneItem::create() {
  return make<PlaneItem>();
}

void PlaneItem::play() {
  removeAllChildren();
  Sprite* plane = addChild(makeFrameLoop("plane", kFrames, kFrameSeconds));
  Log::debug("planeWidth is ：{}", plane->contentSize().width);
  // The target is relative to this node: a window 1280 wide and a plane 200 wide give x = -1480.
  plane->runAction(act::moveTo(kFlightSeconds, {-(winSize().width + plane->contentSize().width), 0}));
}

}  // namespace landlord
