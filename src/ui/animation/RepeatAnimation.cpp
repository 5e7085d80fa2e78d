/*
 * Clears the node on each play, then adds a sprite that loops one pass of frames and a pause.
 */
#include "ui/animation/RepeatAnimation.h"

#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {

Ref<RepeatAnimation> RepeatAnimation::create() {
  return make<RepeatAnimation>();
}

void RepeatAnimation::play(const std::string& prefix, int count, float delay, float pause) {
  stop();
  if (count == 1) addChild(Sprite::create(prefix));
  // A still picture needs no action, and a count of 0 or less leaves the node empty.
  if (count < 2) return;
  if (!SpriteFrameCache::find(numberedFrame(prefix, 0))) Log::error("RepeatAnimation::play 创建精灵失败");
  addChild(Sprite::create(numberedFrame(prefix, 0)))
      ->runAction(act::forever(act::sequence({act::animate(prefix, count, delay), act::delay(pause)})));
}

}  // namespace landlord
