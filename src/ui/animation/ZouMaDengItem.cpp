/*
 * Runs a timed show on one lasting picture; the sequence ends by hiding the whole node, which play
 * shows again.
 */
#include "ui/animation/ZouMaDengItem.h"

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kEndScale = 2;
constexpr float kFullTurn = 360;
constexpr float kSpinSeconds = 2;
constexpr float kRestSeconds = 2;

}  // namespace

Ref<ZouMaDengItem> ZouMaDengItem::create() {
  return make<ZouMaDengItem>();
}

ZouMaDengItem::ZouMaDengItem() : _picture(addChild(Sprite::create("zoumadeng.png"))) {}

void ZouMaDengItem::play() {
  // The old sequence has to stop first, or its closing hide could cut the new run short. Scale and
  // rotation are reset because the last run changed them.
  _picture->stopAllActions();
  _picture->setScale(kStartScale);
  _picture->setRotation(0);
  setVisible(true);
  const Action spin =
      act::spawn({act::rotateBy(kSpinSeconds, kFullTurn), act::scaleTo(kSpinSeconds, kEndScale)});
  _picture->runAction(act::sequence({spin, act::delay(kRestSeconds), act::call([this] { hide(); })}));
}

}  // namespace landlord
