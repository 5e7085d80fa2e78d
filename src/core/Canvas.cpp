/*
 * Scales design figures by the window's share of the design canvas, each axis by its own ratio.
 * The point functions only settle where y counts from and then meet in rptrp.
 */
#include "core/Canvas.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/scene/Sprite.h"

namespace landlord {

Point ptp(float x, float y) {
  return rptrp(x, kDesignSize.height - y);
}

Point ptrp(float dx, float dy) {
  return rptrp(dx, -dy);
}

Point rptrp(float x, float y) {
  return {changeDX(x), changeDy(y)};
}

// The offset is not scaled: on a window 960 wide the design's right edge lands at 480 + 640 =
// 1120, outside it.
Point aboutCentre(Point design) {
  const Point offset = design - kDesignSize.centre();
  return winSize().centre() + Point{offset.x, -offset.y};
}

Point changePoint(float fx, float fy) {
  return {winSize().width * fx, winSize().height * fy};
}

// The scale comes first, so that on a 16:9 window whole numbers stay whole.
float changeDX(float x) {
  return x * (winSize().width / kDesignSize.width);
}

float changeDy(float y) {
  return y * (winSize().height / kDesignSize.height);
}

Size sts(float width, float height) {
  return {changeDX(width), changeDy(height)};
}

// A window 960 wide gives 0.75; one 1600 wide would give 1.25 and is held at 1.
float fitScale() {
  return std::min(changeDX(1), 1.0f);
}

Ref<Sprite> CommonFunction::spriteWithSpriteTrimFrame(std::string_view frameName, float left, float right,
                                                      float top, float bottom) {
  Ref<Sprite> sprite = Sprite::create();
  // An unknown frame name gives a sprite without a picture, not null.
  if (const SpriteFrame* frame = SpriteFrameCache::find(frameName))
    sprite->setFrame(frame->inset(left, right, top, bottom));
  return sprite;
}

}  // namespace landlord
