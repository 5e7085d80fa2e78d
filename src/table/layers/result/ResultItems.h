// The result panel's moving pictures. Playing one again restarts it.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

/// The banner that names the player's side and its outcome. It drops in from above the table.
class LordWinItem : public Sprite {
 public:
  static Ref<LordWinItem> create();
  void setIsLordWin(bool won, bool lord);
  void play();
};

/// The stamp behind the banner. It bounces in.
class LordRoleItem : public Sprite {
 public:
  static Ref<LordRoleItem> create();
  void setRole(bool won);
  void play();
};

/// A light that twinkles without end.
class LightItem : public Sprite {
 public:
  static Ref<LightItem> create();
  void play();
};

}  // namespace landlord
