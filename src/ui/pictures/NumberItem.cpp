/*
 * Shows a number as a row of digit sprites, rebuilt from nothing whenever the value changes. A
 * call with the same value returns early, so a new width or scale alone has no effect.
 */
#include "ui/pictures/NumberItem.h"

#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kLargest = 99999;

}  // namespace

Ref<NumberItem> NumberItem::create(int value) {
  return make<NumberItem>(value);
}

NumberItem::NumberItem(int value) {
  setNumber(value);
}

bool NumberItem::setNumber(int value, float width, float scale, bool pop, float popScale, float popSeconds) {
  if (value == _number) return false;
  // Stored before the range check, so `getNumber` also returns a value that is not shown.
  _number = value;
  removeAllChildren();
  if (value < 0 || value > kLargest) return false;

  const std::string digits = std::to_string(value);
  const float step = width != 0 ? width : Sprite("0.png").contentSize().width;
  // The first digit's centre: three digits 20 apart stand at -20, 0 and 20.
  float x = -step * static_cast<float>(digits.size() - 1) / 2;
  for (const char digit : digits) {
    Sprite* picture = addChild(Sprite::create(numberedFrame("", digit - '0')), Point{x, 0});
    picture->setScale(scale);
    if (pop)
      picture->runAction(
          act::sequence({act::scaleTo(popSeconds, popScale), act::scaleTo(popSeconds, scale)}));
    x += step;
  }
  return true;
}

}  // namespace landlord
