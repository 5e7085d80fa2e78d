/*
 * Joins three trimmed sprites into a horizontal bar around a centre. `reset` sets the widths and
 * then calls `setPos`, which lines the pieces up from left to right. `setPos` alone moves the bar
 * and keeps its width.
 */
#include "ui/pictures/ThreePicHorizon.h"

#include <algorithm>

#include "core/Canvas.h"
#include "engine/Log.h"

namespace landlord {

Ref<ThreePicHorizon> ThreePicHorizon::create(std::string_view left, std::string_view middle,
                                             std::string_view right, float width, Point centre) {
  return make<ThreePicHorizon>(left, middle, right, width, centre);
}

ThreePicHorizon::ThreePicHorizon(std::string_view left, std::string_view middle, std::string_view right,
                                 float width, Point centre) {
  Log::debug("ThreePicHorizon::init picLeft = {}, picMid = {}, picRight = {}", left, middle, right);
  _left = addChild(CommonFunction::spriteWithSpriteTrimFrame(left, 0, 1, 0, 0), 1);
  _middle = addChild(CommonFunction::spriteWithSpriteTrimFrame(middle, 1, 1, 0, 0));
  _right = addChild(CommonFunction::spriteWithSpriteTrimFrame(right, 1, 0, 0, 0), 1);
  Log::debug("ThreePicHorizon::init 1");
  // `setPos` places each piece by its lower left corner, so the anchors must be set before the
  // first `reset`.
  for (const Ref<Node>& piece : children()) piece->setAnchor(kAnchorBottomLeft);
  reset(centre, width);
}

void ThreePicHorizon::reset(Point centre, float width) {
  const float ends = _left->contentSize().width + _right->contentSize().width;
  width = std::max(width, 0.0f);
  // With ends of 30 each, a width of 45 scales both by 0.75 and leaves the middle none. Ends
  // without any width never reach the division, since the width is at least 0 by now.
  const float squeeze = width < ends ? width / ends : 1;
  _left->setScaleX(squeeze);
  _right->setScaleX(squeeze);
  _middle->stretchTo({std::max(width - ends, 0.0f), _middle->contentSize().height});
  setPos(centre);
}

void ThreePicHorizon::setPos(Point centre) {
  // The bounding boxes include the squeeze, which the content sizes used in `reset` leave out.
  const float left = _left->boundingBox().width;
  const float middle = _middle->boundingBox().width;
  const float right = _right->boundingBox().width;
  const Point start = centre - Size{left + middle + right, _middle->contentSize().height}.centre();
  _left->setPosition(start);
  _middle->setPosition(start.x + left, start.y);
  _right->setPosition(start.x + left + middle, start.y);
}

}  // namespace landlord
