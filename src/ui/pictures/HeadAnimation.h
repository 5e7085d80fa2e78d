// A player's head as a button, centred on the node. It blinks now and then if its owner calls
// `scheduleUpdate`.
#pragma once

#include "core/util/Duration.h"
#include "engine/scene/Node.h"

namespace landlord {

class HeadSprite;
class MenuItem;

class HeadAnimation : public Node {
 public:
  static constexpr int kNoHead = -1;
  static constexpr int kLordHead = 1000;

  /// Without a picture.
  static Ref<HeadAnimation> create();
  /// Replaces the picture; the head of view seat 2 is mirrored.
  void create(int headIndex, int seat, Callback onClick = {});
  void clear();

  /// Blinks.
  void play();
  void update(float seconds) override;

  int headIndex() const { return _headIndex; }
  /// The last head that was not the landlord's.
  int normalHeadIndex() const { return _normalHeadIndex; }
  bool isLord() const { return _headIndex == kLordHead; }

 private:
  Node* menu = nullptr;
  MenuItem* menuItem = nullptr;
  HeadSprite* _head = nullptr;
  int _headIndex = kNoHead;
  int _normalHeadIndex = kNoHead;
  Duration blinkTimer;
};

}  // namespace landlord
