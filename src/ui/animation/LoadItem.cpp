#include "ui/animation/LoadItem.h"

#include "core/Canvas.h"
#include "engine/scene/Action.h"
#include "ui/animation/XiaojiAnimation.h"

namespace landlord {
namespace {

// As fractions of the window.
constexpr Point kStripAt{0.15f, -0.15f};
constexpr float kFirstDotX = 0.29f;
constexpr float kDotPitch = 0.025f;
constexpr float kBounceHeight = 0.03f;

constexpr float kBounceSeconds = 0.4f;
constexpr float kStepSeconds = 0.2f;
constexpr std::string_view kDarkDot = "loaddarkdot.png";

}  // namespace

Ref<LoadItem> LoadItem::create() {
  return make<LoadItem>();
}

LoadItem::LoadItem() {
  const Point strip = changePoint(kStripAt.x, kStripAt.y);
  // The dots stand at shares of the window, so the strip under them keeps its share too.
  addChild(Sprite::create("loadblackback.png"), strip)->setScaleX(changeDX(1));
  _text = addChild(Sprite::create("loadtext.png"), strip, 1);
  for (float x = kFirstDotX; Sprite * &dot : _dots) {
    dot = addChild(Sprite::create(kDarkDot), changePoint(x, kStripAt.y), 1);
    x += kDotPitch;
  }

  const Point bounce = changePoint(0, kBounceHeight);
  // The chick lays out its pictures across the window from where it stands: here, the item's origin.
  addChild(XiaojiAnimation::create(), Point{}, 2)
      ->runAction(act::forever(
          act::sequence({act::moveBy(kBounceSeconds, bounce), act::moveBy(kBounceSeconds, bounce * -1)})));
  scheduleUpdate();
}

void LoadItem::update(float seconds) {
  _sinceStep += seconds;
  if (_sinceStep <= kStepSeconds) return;
  _sinceStep = 0;
  _dots[_litDot]->setFrame(kDarkDot);
  _litDot = (_litDot + 1) % _dots.size();
  _dots[_litDot]->setFrame("loadlightdot.png");
}

}  // namespace landlord
