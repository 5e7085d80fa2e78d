// A slider from 0 to 100, placed by its bottom-left corner, for touches that its owner forwards.
#pragma once

#include "ui/controls/TouchNode.h"

namespace landlord {

class Sprite;
class ThreePicHorizon;

/// How far the knob travels.
struct SlideRange {
  float minimum = 0;
  float maximum = 0;

  float span() const { return maximum - minimum; }
};

class ProgressBar : public TouchNode {
 public:
  /// `background` is a frame name. `knob` is the prefix of frames 0 (normal) and 1 (held), `fill` that of
  /// frames 0 to 2 (left end, middle, right end).
  static Ref<ProgressBar> create(std::string_view background, const std::string& knob,
                                 const std::string& fill, int value);
  ProgressBar(std::string_view background, const std::string& knob, const std::string& fill, int value);

  /// Sets the value, kept within 0 to 100, and shows it.
  void setByValue(int value);
  /// The same without showing it.
  void setValue(int value);
  int getValue() const { return _value; }
  /// The knob, in window points.
  Rect getBindingRect() const;

  /// Claims every touch; one that begins on the knob takes it up (or puts down a knob still held), and only
  /// a held knob follows the moves. The release takes the value from where the knob stands, and so does a
  /// cancelled drag.
  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override { ccTouchEnded(touch); }

 private:
  /// Where the knob may go; answers the span.
  float setRange(float minimum, float maximum);
  void changeState();
  void setProgess(int value);
  void setButton(int value);
  void setButtonPosByOffset(float offset);
  void setProgressByButtonPos();

  std::string _knobPrefix;
  Sprite* _knob = nullptr;
  ThreePicHorizon* _fill = nullptr;
  SlideRange _range;
  /// Where the touch that took the knob up began, and where the knob stood then.
  float _beginX = 0;
  float _knobStartX = 0;
  int _value = 0;
  bool _held = false;
};

}  // namespace landlord
