/*
 * Lays a looping chick over a still back picture, both placed by window fractions relative to this
 * node.
 */
#include "ui/animation/XiaojiAnimation.h"

#include "core/Canvas.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kFrames = 10;

// As fractions of the window.
constexpr Point kBackAt{0.5f, 0.42f};
constexpr Point kChickAt{0.5f, 0.56f};

}  // namespace

Ref<XiaojiAnimation> XiaojiAnimation::create() {
  return make<XiaojiAnimation>();
}

XiaojiAnimation::XiaojiAnimation() {
  addChild(Sprite::createFromFile("Image/add/AnimationBack.png"), changePoint(kBackAt.x, kBackAt.y));
  // This sequence is numbered from 1, so its ten frames run from "XiaojiAni_1.png" to
  // "XiaojiAni_10.png".
  addChild(makeFrameLoop("XiaojiAni_", kFrames, kUsualFrameSeconds, 1), changePoint(kChickAt.x, kChickAt.y),
           1);
}

}  // namespace landlord
