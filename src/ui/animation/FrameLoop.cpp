/*
 * Builds frame names, such as "plane0.png" from "plane" and 0, and a sprite that is already
 * running its endless loop when it is returned.
 */
#include "ui/animation/FrameLoop.h"

#include "engine/scene/Action.h"

namespace landlord {

std::string numberedFrame(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number) + ".png";
}

Ref<Sprite> makeFrameLoop(const std::string& prefix, int count, float secondsPerFrame, int first) {
  auto sprite = Sprite::create(numberedFrame(prefix, first));
  sprite->runAction(act::forever(act::animate(prefix, count, secondsPerFrame, first)));
  return sprite;
}

}  // namespace landlord
