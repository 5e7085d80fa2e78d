/*
 * Sets a looping picture against the right edge of a still one; the left anchor makes them meet
 * there.
 */
#include "ui/animation/LordAnimation.h"

#include <vector>

#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {

Ref<LordAnimation> LordAnimation::create() {
  return make<LordAnimation>();
}

LordAnimation::LordAnimation() {
  // Frame 1 is listed twice so that the loop runs 0, 1, 2, 1 and does not jump from 2 to 0.
  const std::vector<std::string> frames{"loadlord0.png", "loadlord1.png", "loadlord2.png", "loadlord1.png"};
  const Sprite* lord = addChild(Sprite::create("loadlord.png"), 1);
  Sprite* dots = addChild(Sprite::create(frames.front()), Point{lord->boundingBox().right(), 0}, 1);
  dots->setAnchor(kAnchorLeft);
  dots->runAction(act::forever(act::animate(frames, kUsualFrameSeconds)));
}

}  // namespace landlord
