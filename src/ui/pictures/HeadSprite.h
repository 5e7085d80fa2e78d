// A player's head that can blink, placed by its bottom-left corner.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

class HeadSprite : public Node {
 public:
  /// The head of the right-hand view seat, 2, is mirrored.
  static Ref<HeadSprite> create(int headIndex, int seat);
  HeadSprite(int headIndex, int seat);

  /// One blink, sometimes two.
  void play();
  /// Shuts open eyes and opens shut ones.
  void OnCloseEye() { _closedEyes->setVisible(!_closedEyes->isVisible()); }

 private:
  Sprite* _closedEyes;
};

}  // namespace landlord
