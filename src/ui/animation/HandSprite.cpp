/*
 * Makes a sprite that starts the endless six-frame cursor loop in its constructor, whatever
 * picture it began with. The factory that takes a name looks the frame up and passes it on to the
 * one that takes a frame, where a missing one gives null.
 */
#include "ui/animation/HandSprite.h"

#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kFrames = 6;
/// From the middle of a button's right edge to the hand's centre.
constexpr Point kBesideButton{0, -28};

}  // namespace

Ref<HandSprite> HandSprite::create() {
  return make<HandSprite>("Cursor_0.png");
}

Ref<HandSprite> HandSprite::createWithSpriteFrameName(std::string_view frameName) {
  const SpriteFrame* frame = SpriteFrameCache::find(frameName);
  if (!frame) Log::error("Invalid spriteFrameName: {}", frameName);
  return createWithSpriteFrame(frame);
}

Ref<HandSprite> HandSprite::createWithSpriteFrame(const SpriteFrame* frame) {
  if (!frame) return nullptr;
  auto hand = make<HandSprite>(std::string_view());
  hand->setFrame(*frame);
  return hand;
}

HandSprite::HandSprite(std::string_view frameName) : Sprite(frameName) {
  runAction(act::forever(act::animate("Cursor_", kFrames, kUsualFrameSeconds)));
}

void HandSprite::pointAt(const Node& button) {
  const Rect box = button.worldBox();
  // The box is in world coordinates, so the place is converted for the parent. A box whose right
  // edge is at 300 and whose centre is at height 200 gives (300, 172).
  const Point place = Point{box.right(), box.centre().y} + kBesideButton;
  setPosition(parent() ? parent()->convertToNodeSpace(place) : place);
}

}  // namespace landlord
