// The row of pictures above the hand that tell what Enter, Up, Down and Back would do.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Node.h"

namespace landlord {

class Sprite;

class KeyTips : public Node {
 public:
  static Ref<KeyTips> create();
  KeyTips();

  void showEnter(bool canPlay);
  void showUpAndDown(bool cursorCardRaised, bool anyCardRaised, bool canHint);
  void showBack(bool canPass);
  void hideAll();

 private:
  enum Slot { kEnter, kUp, kDown, kBack, kSlotCount };

  void show(Slot slot, std::string_view frameName);

  std::array<Sprite*, kSlotCount> _tips{};
};

}  // namespace landlord
