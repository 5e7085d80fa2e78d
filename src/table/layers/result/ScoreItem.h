// A gain in red or a loss in green, as a sign and digits that roll up to their values.
#pragma once

#include <cstdint>

#include "engine/scene/Sprite.h"

namespace landlord {

/// One digit. It has no picture until it is played.
class DigitItem : public Sprite {
 public:
  static Ref<DigitItem> create(int digit, bool isRed);
  DigitItem(int digit, bool isRed) : _digit(digit), _isRed(isRed) {}

  void play();

 private:
  int _digit;
  bool _isRed;
};

class ScoreItem : public Node {
 public:
  static Ref<ScoreItem> create(int64_t score);
  explicit ScoreItem(int64_t score) { setScore(score); }

  /// The row is centred on the node. Zero has no sign and keeps the last colour.
  void setScore(int64_t score);
  int64_t score() const { return _score; }
  /// Of the whole row, before scaling.
  float width() const { return _width; }
  void play();

 private:
  int64_t _score = 0;
  float _width = 0;
  bool _isRed = true;
};

}  // namespace landlord
