/*
 * Keeps at most one picture and runs actions on it. A begin sets up the picture and the frame
 * data; the play, scale, move and wait methods each build an action and pass it to run, which can
 * append a call to hide. Calling begin again drops the current picture and replaces its end
 * callback without running it.
 */
#include "ui/animation/AnimationItem.h"

#include <utility>

#include "engine/Log.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {

Ref<AnimationItem> AnimationItem::create() {
  return make<AnimationItem>();
}

void AnimationItem::begin(const std::string& name, int count, float delay, Point position, float scale,
                          Callback onEnd) {
  removeAllChildren();
  _name = name;
  _count = count;
  _delay = delay;
  _onEnd = std::move(onEnd);
  // A count of 1 uses the name whole; a count of 3 with the name "star" starts on "star0.png".
  _sprite = addChild(Sprite::create(count < 2 ? name : numberedFrame(name, 0)), position);
  _sprite->setScale(scale);
}

void AnimationItem::setPos(Point position) {
  if (hasBegun()) _sprite->setPosition(position);
}

void AnimationItem::play(bool hideAtEnd) {
  run(frames(), hideAtEnd);
}

void AnimationItem::repeat() {
  Log::debug("AnimationItem::repeat frameName  = {}, frameCount = {}", _name, _count);
  if (_count >= 2) run(act::forever(frames()), false);
}

void AnimationItem::scale3times(float startScale, FloatPair first, FloatPair second, FloatPair third,
                                bool hideAtEnd) {
  if (!hasBegun()) return;
  _sprite->setScale(startScale);
  const auto step = [](FloatPair pair) { return act::scaleTo(pair.seconds, pair.scale); };
  run(act::sequence({step(first), step(second), step(third)}), hideAtEnd);
}

void AnimationItem::moveFromTo(Point from, Point to, float seconds, bool hideAtEnd) {
  setPos(from);
  run(act::moveTo(seconds, to), hideAtEnd);
}

void AnimationItem::scaleTo(float seconds, float scale, bool hideAtEnd) {
  run(act::scaleTo(seconds, scale), hideAtEnd);
}

void AnimationItem::spanTimeThenHide(float seconds) {
  run(act::delay(seconds), true);
}

void AnimationItem::hide() {
  if (!hasBegun()) return;
  Log::debug("AnimationItem::hide 0");
  _sprite->stopAllActions();
  Log::debug("AnimationItem::hide 1");
  // Cleared before the child goes, so that hasBegun reports no picture from here on.
  _sprite = nullptr;
  removeAllChildren();
  Log::debug("AnimationItem::hide 2");
  // The callback is taken out of the member before it runs, so it fires once, and a begin made
  // inside it can store a new one. Nothing touches the item afterwards, since the callback may
  // remove it.
  if (const Callback onEnd = std::exchange(_onEnd, {})) onEnd();
}

bool AnimationItem::hasBegun() const {
  if (!_sprite) Log::debug("AnimationItem: 请先执行begin");
  return _sprite != nullptr;
}

Action AnimationItem::frames() const {
  // A still picture just waits: with a count of 1 and a delay of 0.5, play hides it after half a
  // second.
  return _count < 2 ? act::delay(_delay) : act::animate(_name, _count, _delay);
}

// This stops no action that is already running, so a move can be started while the frames repeat.
void AnimationItem::run(Action action, bool hideAtEnd) {
  if (!hasBegun()) return;
  if (hideAtEnd) action = act::sequence({std::move(action), act::call([this] { hide(); })});
  _sprite->runAction(std::move(action));
}

}  // namespace landlord
