/*
 * Lays out an amount as a row of equal cells, the sign first and then one DigitItem for each
 * figure. setScore clears the row, settles sign and colour, and lets addScore place the digits;
 * play then starts them all.
 */
#include "table/layers/result/ScoreItem.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/Action.h"

namespace landlord {
namespace {

constexpr float kSecondsPerStep = 0.2f;

}  // namespace

Ref<DigitItem> DigitItem::create(int digit, bool isRed) {
  return make<DigitItem>(digit, isRed);
}

DigitItem::DigitItem(int digit, bool isRed) : digit(digit), isRed(isRed) {
  if (digit < 0 || digit > 9) Log::error("严重错误，数字参数不对");
}

void DigitItem::play() {
  const std::string colour = isRed ? "red" : "green";
  stopAllActions();
  setFrame(colour + "0.png");
  // One frame more than the digit, since 0 has its own: a 7 runs through eight.
  runAction(act::animate(colour, digit + 1, kSecondsPerStep));
}

Ref<ScoreItem> ScoreItem::create(int64_t score) {
  return make<ScoreItem>(score);
}

void ScoreItem::setScore(int64_t amount) {
  removeAllChildren();
  // The old sign went with the children, so the pointer must not outlive them.
  signSprite = nullptr;
  score = amount;
  if (amount != 0) {
    isRed = amount > 0;
    signSprite = addChild(Sprite::create(isRed ? "redplus.png" : "greenminus.png"));
  }
  addScore(amount < 0 ? -amount : amount);
}

void ScoreItem::addScore(int64_t amount) {
  const std::string digits = std::to_string(amount);
  digitCount = static_cast<int>(digits.size());
  // The first cell is the sign's, even when there is none.
  const Size digit = Sprite::create("red0.png")->contentSize();
  const float cell = digit.width;
  _width = cell * static_cast<float>(digitCount + 1);
  _height = digit.height;
  // For -250 the row is four cells wide: the sign is centred at -1.5 cells, the digits at -0.5,
  // 0.5 and 1.5.
  Point place{(cell - _width) / 2, 0};
  if (signSprite) signSprite->setPosition(place);
  for (const char figure : digits) {
    place.x += cell;
    addChild(DigitItem::create(figure - '0', isRed), place);
  }
}

void ScoreItem::play() {
  for (const auto& child : children())
    if (auto* figure = dynamic_cast<DigitItem*>(child.get())) figure->play();
}

}  // namespace landlord
