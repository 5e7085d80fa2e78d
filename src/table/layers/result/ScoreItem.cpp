#include "table/layers/result/ScoreItem.h"

#include <string>

#include "engine/scene/Action.h"

namespace landlord {
namespace {

constexpr float kSecondsPerStep = 0.2f;

}  // namespace

Ref<DigitItem> DigitItem::create(int digit, bool isRed) {
  return make<DigitItem>(digit, isRed);
}

void DigitItem::play() {
  const std::string colour = _isRed ? "red" : "green";
  stopAllActions();
  setFrame(colour + "0.png");
  runAction(act::animate(colour, _digit + 1, kSecondsPerStep));
}

Ref<ScoreItem> ScoreItem::create(int64_t score) {
  return make<ScoreItem>(score);
}

void ScoreItem::setScore(int64_t score) {
  removeAllChildren();
  _score = score;
  if (score != 0) _isRed = score > 0;
  const std::string digits = std::to_string(score).substr(score < 0 ? 1 : 0);

  // The first cell is the sign's, even when there is none.
  const float cell = Sprite::create("red0.png")->contentSize().width;
  _width = cell * static_cast<float>(digits.size() + 1);
  Point place{(cell - _width) / 2, 0};
  if (score != 0) addChild(Sprite::create(_isRed ? "redplus.png" : "greenminus.png"), place);
  for (const char digit : digits) {
    place.x += cell;
    addChild(DigitItem::create(digit - '0', _isRed), place);
  }
}

void ScoreItem::play() {
  for (const auto& child : children())
    if (auto* digit = dynamic_cast<DigitItem*>(child.get())) digit->play();
}

}  // namespace landlord
