// One picture that plays its frames, scales, moves or waits, and can then remove itself and call back.
// Before `begin` and after `hide` there is no picture, and the other operations do nothing.
#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"

namespace landlord {

class Sprite;

/// One step of `scale3times`.
struct FloatPair {
  float seconds = 0;
  float scale = 1;
};

class AnimationItem : public Layer {
 public:
  static Ref<AnimationItem> create();

  /// `name` is a frame's name for a count below 2, else the prefix of frames "0.png" and onward, each shown
  /// for `delay` seconds. `onEnd` may remove the item.
  void begin(const std::string& name, int count, float delay, Point position, float scale = 1,
             Callback onEnd = {});
  void setPos(Point position);

  void play(bool hideAtEnd);
  void repeat();
  void scale3times(float startScale, FloatPair first, FloatPair second, FloatPair third, bool hideAtEnd);
  void moveFromTo(Point from, Point to, float seconds, bool hideAtEnd);
  void scaleTo(float seconds, float scale, bool hideAtEnd);
  void spanTimeThenHide(float seconds);
  /// Removes the picture and runs the end callback. The item stays in its parent.
  void hide();

  /// The picture, if any.
  Sprite* sprite() const { return _sprite; }

 private:
  bool hasBegun() const;
  Action frames() const;
  void run(Action action, bool hideAtEnd);

  Callback _onEnd;
  Sprite* _sprite = nullptr;
  std::string _name;
  int _count = 0;
  float _delay = 0;
};

}  // namespace landlord
