/*
 * Shows one frame of a texture as a node. Setting a picture by sheet name or by file ends in the
 * setFrame that takes a SpriteFrame, which also sets the content size; draw fills whatever size
 * the node has by then.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace landlord {

Ref<Sprite> Sprite::create(std::string_view frameName) {
  return make<Sprite>(frameName);
}

Ref<Sprite> Sprite::createFromFile(const std::string& file) {
  auto sprite = create();
  sprite->setFile(file);
  return sprite;
}

Sprite::Sprite(std::string_view frameName) {
  setAnchor(kAnchorCentre);
  setFrame(frameName);
}

void Sprite::setFrame(std::string_view frameName) {
  const SpriteFrame* found = frameName.empty() ? nullptr : SpriteFrameCache::find(frameName);
  setFrame(found ? *found : SpriteFrame{});
  _frameName = frameName;
}

// Leaves `_frameName` as it was; the callers that know a name or file set it afterwards, even when
// nothing was found.
void Sprite::setFrame(const SpriteFrame& frame) {
  _frame = frame;
  setContentSize(_frame.size());
}

void Sprite::setFile(const std::string& file) {
  Texture* texture = TextureCache::load(file);
  setFrame(texture ? SpriteFrame{texture, {0, 0, texture->pixels.width, texture->pixels.height}}
                   : SpriteFrame{});
  _frameName = file;
}

void Sprite::stretchTo(Size size) {
  const Size own = contentSize();
  // Without a picture the size is 0 and the scale stays, since there is nothing to divide by.
  if (own.width > 0 && own.height > 0) setScale(size.width / own.width, size.height / own.height);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld, float alpha) const {
  const auto [width, height] = contentSize();
  // A flipped axis starts at the far edge and runs back: a width of 100 becomes x 100 and width
  // -100, the same area mirrored.
  const Rect place{_flipX ? width : 0, _flipY ? height : 0, _flipX ? -width : width,
                   _flipY ? -height : height};
  renderer.picture(toWorld, place, _frame, {color(), alpha});
}

}  // namespace landlord
