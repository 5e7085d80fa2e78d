// A node whose container hands it touches; the engine never does.
#pragma once

#include <utility>

#include "engine/Input.h"
#include "engine/scene/Node.h"

namespace landlord {

class TouchNode : public Node {
 public:
  virtual bool ccTouchBegan(const Touch& /*touch*/) { return true; }
  virtual void ccTouchMoved(const Touch& /*touch*/) {}
  virtual void ccTouchEnded(const Touch& /*touch*/) {}
  virtual void ccTouchCancelled(const Touch& /*touch*/) {}
};

/// A list's card, which acts on a touch that begins and ends on it and never leaves it.
class TapNode : public TouchNode {
 public:
  bool ccTouchBegan(const Touch& touch) override {
    _pressed = hitTest(touch.location);
    return true;
  }
  void ccTouchMoved(const Touch& touch) override { _pressed = _pressed && hitTest(touch.location); }
  void ccTouchEnded(const Touch& touch) override {
    if (std::exchange(_pressed, false) && hitTest(touch.location)) onTap();
  }
  void ccTouchCancelled(const Touch& /*touch*/) override { _pressed = false; }

 private:
  virtual void onTap() = 0;

  bool _pressed = false;
};

}  // namespace landlord
