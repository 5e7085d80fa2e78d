// A whole number from 0 to 99999, one picture for each digit, centred on the node.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class NumberItem : public Node {
 public:
  static Ref<NumberItem> create(int value);
  explicit NumberItem(int value);

  /// Digits stand `width` apart (0: a digit's own width). With `pop` they swell to `popScale` and back,
  /// each way in `popSeconds`. False when the value is unchanged, or out of range, which shows nothing.
  bool setNumber(int value, float width = 0, float scale = 1, bool pop = false, float popScale = 2,
                 float popSeconds = 1);
  int getNumber() const { return _number; }

 private:
  int _number = -1;
};

}  // namespace landlord
