// Lets a menu, a layout or a scroll view pass touches over while something lies on top of it, whatever the
// priorities of the two.
#pragma once

#include <functional>
#include <utility>

#include "engine/Input.h"

namespace landlord {

template <class Base>
class Coverable : public Base {
 public:
  template <class... Args>
  explicit Coverable(std::function<bool()> isCovered, Args&&... args)
      : Base(std::forward<Args>(args)...), _isCovered(std::move(isCovered)) {}

  bool ccTouchBegan(const Touch& touch) override { return !_isCovered() && Base::ccTouchBegan(touch); }

  void ccTouchEnded(const Touch& touch) override {
    if (_isCovered())
      Base::ccTouchCancelled(touch);
    else
      Base::ccTouchEnded(touch);
  }

 private:
  std::function<bool()> _isCovered;
};

}  // namespace landlord
