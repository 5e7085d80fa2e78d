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
constexpr int kDepthHand = 8;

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
  LayerMsgBoxTip::addLabel({window.width * kTextBoxShare, window.height * kTextBoxShare}, ptp(kTextAt),
                           Align::Left, kTextFont, kFontSize, kBlack);
  addChild(HandSprite::create(), ptp(kHandAt), kDepthHand);
}

Label* LayerMsgBoxTip::addLabel(Size box, Point position, Align align, std::string_view font, float fontSize,
                                Color color) {
  const Rect frame = frameRect();
  box = {std::min(box.width, frame.width - 2 * kTextMargin),
         std::min(box.height, frame.height - 2 * kTextMargin)};
  position = {keepBetween(position.x, box.width, frame.x + kTextMargin, frame.right() - kTextMargin),
              keepBetween(position.y, box.height, frame.y + kTextMargin, frame.top() - kTextMargin)};
  return LayerDlgBase::addLabel(box, position, align, font, fontSize, color);
}

}  // namespace landlord
