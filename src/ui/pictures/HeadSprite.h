// A player's head that can blink, placed by its bottom-left corner.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

/// The frame of head 1 to 4. With shut eyes it also serves as a pressed picture.
std::string headFrame(int headIndex, bool eyesShut = false);

class HeadSprite : public Node {
 public:
  /// The head of the right-hand view seat, 2, is mirrored.
  static Ref<HeadSprite> create(int headIndex, int seat);
  HeadSprite(int headIndex, int seat);

  /// One blink, sometimes two.
  void play();
  /// Shuts open eyes and opens shut ones.
  void OnCloseEye() { closedSprite->setVisible(eyesClosed = !eyesClosed); }

  Sprite* openSprite;
  Sprite* closedSprite;
  int headIndex;
  bool eyesClosed = false;
};

}  // namespace landlord
