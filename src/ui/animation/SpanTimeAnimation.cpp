#include "ui/animation/SpanTimeAnimation.h"

#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {

Ref<SpanTimeAnimation> SpanTimeAnimation::create() {
  return make<SpanTimeAnimation>();
}

void SpanTimeAnimation::play(const std::string& prefix, int count, float delay, float span) {
  if (count < 2 || delay <= 0) return;
  stop();
  // In single precision on purpose: 2.0 / (4 x 0.1) must come out as 5.
  const int rounds = static_cast<int>(span / (static_cast<float>(count - 1) * delay));
  if (rounds < 1) return;
  // Its frames are named as a repeating animation's.
  if (!SpriteFrameCache::find(numberedFrame(prefix, 0))) Log::error("RepeatAnimation::play 创建精灵失败");
  addChild(Sprite::create(numberedFrame(prefix, 0)))
      ->runAction(
          act::sequence({act::repeat(act::animate(prefix, count, delay), rounds), act::removeSelf()}));
}

}  // namespace landlord
