// The animated hand that shows where the remote's focus is.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

class HandSprite : public Sprite {
 public:
  static Ref<HandSprite> create();
  /// None when the frame is missing.
  static Ref<HandSprite> createWithSpriteFrameName(std::string_view frameName);
  static Ref<HandSprite> createWithSpriteFrame(const SpriteFrame* frame);
  explicit HandSprite(std::string_view frameName);

  /// Puts the fingertip on a button, clear of its caption. Call it once both are in the same scene.
  void pointAt(const Node& button);
};

}  // namespace landlord
