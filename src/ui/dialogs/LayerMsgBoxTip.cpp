#include "ui/dialogs/LayerMsgBoxTip.h"

#include <algorithm>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "ui/animation/HandSprite.h"

namespace landlord {
namespace {

constexpr Size kWindowToFrame{1.5f, 1.3f};
constexpr float kFontSize = 24;
/// Of the window.
constexpr float kTextBoxShare = 0.6f;
/// As low as the frame allows, so that the hand does not cover the first lines.
constexpr Point kTextAt{640, 381};
constexpr Point kHandAt{776, 136};
constexpr float kTextMargin = 40;
/// The lacquer and gold rim of the frame picture, from its outer edge, in window points.
constexpr float kFrameRim = 20;
/// Between the hand and the first line below it.
constexpr float kTextBelowHand = 4;
constexpr int kDepthHand = 8;
constexpr int kTagHand = Dialog::kTagLabel + 1;

/// The nearest place to `at` for something `length` long between `from` and `to`.
float keepBetween(float at, float length, float from, float to) {
  return std::max(from + length / 2, std::min(at, to - length / 2));
}

}  // namespace

Ref<LayerMsgBoxTip> LayerMsgBoxTip::create() {
  return make<LayerMsgBoxTip>();
}

LayerMsgBoxTip::LayerMsgBoxTip()
    : LayerDlgBase(winSize().width / kWindowToFrame.width, winSize().height / kWindowToFrame.height) {
  const Size window = winSize();
  // The hand stands on the paper, just below the rim that it would otherwise lie on; the text starts below
  // the hand.
  Node* pointer = addChild(HandSprite::create(), ptp(kHandAt), kDepthHand, kTagHand);
  const float highest = frameRect().top() - kFrameRim - pointer->contentSize().height / 2;
  pointer->setPosition({pointer->position().x, std::min(pointer->position().y, highest)});
  LayerMsgBoxTip::addLabel({window.width * kTextBoxShare, window.height * kTextBoxShare}, ptp(kTextAt),
                           Align::Left, kTextFont, kFontSize, kBlack);
}

const Node* LayerMsgBoxTip::hand() const {
  return childByTag<Node>(kTagHand);
}

Label* LayerMsgBoxTip::addLabel(Size box, Point position, Align align, std::string_view font, float fontSize,
                                Color color) {
  const Rect frame = frameRect();
  float top = frame.top() - kTextMargin;
  if (const Node* pointer = hand()) top = std::min(top, pointer->boundingBox().y - kTextBelowHand);
  const float bottom = frame.y + kTextMargin;
  box = {std::min(box.width, frame.width - 2 * kTextMargin), std::min(box.height, top - bottom)};
  position = {keepBetween(position.x, box.width, frame.x + kTextMargin, frame.right() - kTextMargin),
              keepBetween(position.y, box.height, bottom, top)};
  return LayerDlgBase::addLabel(box, position, align, font, fontSize, color);
}

}  // namespace landlord
