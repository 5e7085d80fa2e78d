// A gain in red or a loss in green, as a sign and digits that roll up to their values.
#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

namespace landlord {

/// One digit. It has no picture until it is played.
class DigitItem : public Sprite {
 public:
  static Ref<DigitItem> create(int digit, bool isRed);
  /// A digit outside 0 to 9 is logged.
  DigitItem(int digit, bool isRed);

  void play();

  int digit;
  bool isRed;
};

class ScoreItem : public Node {
 public:
  static Ref<ScoreItem> create(int64_t score);
  explicit ScoreItem(int64_t amount) { setScore(amount); }

  /// The row is centred on the node. Zero has no sign and keeps the last colour.
  void setScore(int64_t amount);
  /// The digits of an amount that is not negative, after the place of the sign.
  void addScore(int64_t amount);
  /// Of the whole row, before scaling.
  float width() const { return _width; }
  float height() const { return _height; }
  void play();

  int64_t score = 0;
  bool isRed = true;
  Sprite* signSprite = nullptr;
  int digitCount = 0;

 private:
  float _width = 0;
  float _height = 0;
};

}  // namespace landlord
