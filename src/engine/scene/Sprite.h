// A picture, anchored at its centre. A missing one is noted (see Assets), has no size and draws nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace landlord {

class Sprite : public Node {
 public:
  /// From a frame of a loaded sheet; the empty name gives a sprite without a picture.
  static Ref<Sprite> create(std::string_view frameName = {});
  static Ref<Sprite> createFromFile(const std::string& file);
  explicit Sprite(std::string_view frameName = {});

  /// Each of these also takes the picture's size. The picture fills whatever size is set later.
  void setFrame(std::string_view frameName);
  void setFrame(const SpriteFrame& frame);
  void setFile(const std::string& file);
  const SpriteFrame& frame() const { return _frame; }
  /// The name or file last set.
  const std::string& frameName() const { return _frameName; }

  /// Mirrors the picture, not the children.
  void setFlipX(bool flip) { _flipX = flip; }
  void setFlipY(bool flip) { _flipY = flip; }
  bool isFlipX() const { return _flipX; }

  /// Scales each axis so that the picture covers exactly this size.
  void stretchTo(Size size);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, float alpha) const override;

 private:
  SpriteFrame _frame;
  std::string _frameName;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace landlord
