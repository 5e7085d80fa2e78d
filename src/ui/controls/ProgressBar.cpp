/*
 * Keeps a value from 0 to 100, a knob and a stretched fill in step. `setByValue` goes from the
 * value to the picture; a drag goes the other way, moving the knob first and then deriving value
 * and fill from its position. Both directions convert through `_range`, the stretch of the track
 * the knob may cover.
 */
#include "ui/controls/ProgressBar.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/animation/FrameLoop.h"
#include "ui/pictures/ThreePicHorizon.h"

namespace landlord {
namespace {

constexpr int kFull = 100;
constexpr float kTrackInset = 5;
constexpr float kFillRise = 1;

enum Depth { kDepthBackground = 1, kDepthFill, kDepthKnob };

// On a range from 5 to 205 the value 50 gives a length of 100, still to be counted from the
// range's minimum.
float lengthOf(int value, SlideRange range) {
  return static_cast<float>(value) * range.span() / kFull;
}

}  // namespace

Ref<ProgressBar> ProgressBar::create(std::string_view background, const std::string& knob,
                                     const std::string& fill, int value) {
  return make<ProgressBar>(background, knob, fill, value);
}

ProgressBar::ProgressBar(std::string_view background, const std::string& knob, const std::string& fill,
                         int value)
    : _knobPrefix(knob) {
  Log::debug("ProgressBar::create1");
  Sprite* track = addChild(Sprite::create(background), kDepthBackground);
  track->setAnchor(kAnchorBottomLeft);
  setContentSize(track->contentSize());
  // A track 200 wide gives 5 to 195. The lower bound keeps the span at 1 or more on a tiny track,
  // because `setProgressByButtonPos` divides by it.
  setRange(kTrackInset, std::max(contentSize().width - kTrackInset, kTrackInset + 1));

  _knob = addChild(Sprite::create(numberedFrame(knob, 0)), kDepthKnob);
  Log::debug("ProgressBar::create2 ");
  _fill = addChild(
      ThreePicHorizon::create(numberedFrame(fill, 0), numberedFrame(fill, 1), numberedFrame(fill, 2), 0, {}),
      kDepthFill);
  Log::debug("ProgressBar::create3");
  // Comes last, since it needs the range, the knob and the fill.
  setByValue(value);
}

float ProgressBar::setRange(float minimum, float maximum) {
  _range = {minimum, maximum};
  return _range.span();
}

void ProgressBar::setValue(int value) {
  _value = std::clamp(value, 0, kFull);
}

void ProgressBar::setByValue(int value) {
  setValue(value);
  setProgess(_value);
  setButton(_value);
}

Rect ProgressBar::getBindingRect() const {
  return _knob->worldBox();
}

bool ProgressBar::ccTouchBegan(const Touch& touch) {
  if (getBindingRect().contains(touch.location)) {
    changeState();
    _beginX = touch.location.x;
    _knobStartX = _knob->position().x;
  }
  return true;
}

void ProgressBar::ccTouchMoved(const Touch& touch) {
  if (!_held) return;
  setButtonPosByOffset(touch.location.x - _beginX);
  setProgressByButtonPos();
}

void ProgressBar::ccTouchEnded(const Touch& /*touch*/) {
  if (!_held) return;
  changeState();
  setProgressByButtonPos();
}

void ProgressBar::changeState() {
  _held = !_held;
  _knob->setFrame(numberedFrame(_knobPrefix, _held ? 1 : 0));
}

void ProgressBar::setProgess(int value) {
  const float width = lengthOf(value, _range);
  // The fill is placed by its centre, hence half the width: for a length of 100 from 5 it sits at
  // 55 and ends at 105, just where the knob stands.
  _fill->reset({_range.minimum + width / 2, contentSize().height / 2 + kFillRise}, width);
}

void ProgressBar::setButton(int value) {
  _knob->setPosition(_range.minimum + lengthOf(value, _range), contentSize().height / 2);
}

void ProgressBar::setButtonPosByOffset(float offset) {
  // The offset counts from the start of the touch, so a finger that overshoots the end and returns
  // finds the knob under it again.
  _knob->setPosition(std::clamp(_knobStartX + offset, _range.minimum, _range.maximum), _knob->position().y);
}

// Redraws the fill but not the knob, which stays where the finger put it instead of jumping to a
// whole step. On a range from 5 to 205 a knob at 70 gives 32.5, stored as 32.
void ProgressBar::setProgressByButtonPos() {
  // Truncated: a knob pressed and let go where it stood may lose a step.
  setValue(static_cast<int>((_knob->position().x - _range.minimum) / _range.span() * kFull));
  setProgess(_value);
}

}  // namespace landlord
