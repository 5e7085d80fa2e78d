/*
 * Stacks three trimmed sprites into one column around a centre. The constructor fixes the sizes
 * first, stretching only the middle to fill the height, and `setPos` then stacks the pieces from
 * those sizes. It can be called again at any time to move the column.
 */
#include "ui/pictures/ThreePic.h"

#include <algorithm>

#include "core/Canvas.h"

namespace landlord {

Ref<ThreePic> ThreePic::create(std::string_view top, std::string_view middle, std::string_view bottom,
                               float height, Point centre, float width) {
  return make<ThreePic>(top, middle, bottom, height, centre, width);
}

ThreePic::ThreePic(std::string_view top, std::string_view middle, std::string_view bottom, float height,
                   Point centre, float width)
    : _top(addChild(CommonFunction::spriteWithSpriteTrimFrame(top, 0, 0, 0, 1), 1)),
      _middle(addChild(CommonFunction::spriteWithSpriteTrimFrame(middle, 0, 0, 1, 1))),
      _bottom(addChild(CommonFunction::spriteWithSpriteTrimFrame(bottom, 0, 0, 1, 0), 1)) {
  const Size topSize = _top->contentSize();
  const float between = std::max(height - topSize.height - _bottom->contentSize().height, 0.0f);
  if (height > 0) _middle->stretchTo({_middle->contentSize().width, between});
  // All three pieces take the factor worked out from the top one: with a top 40 wide, a width of
  // 80 doubles each.
  if (width != kOwnWidth && topSize.width > 0)
    for (const Ref<Node>& piece : children()) piece->setScaleX(width / topSize.width);
  setPos(centre);
}

void ThreePic::setPos(Point centre) {
  const float top = _top->contentSize().height;
  const float middle = _middle->boundingBox().height;
  const float bottom = _bottom->contentSize().height;
  // With heights of 10, 50 and 30 the centres lie at +40, +10 and -30, so the column reaches from
  // +45 to -45.
  _top->setPosition(centre.x, centre.y + (middle + bottom) / 2);
  _middle->setPosition(centre.x, centre.y + (bottom - top) / 2);
  _bottom->setPosition(centre.x, centre.y - (middle + top) / 2);
}

}  // namespace landlord
