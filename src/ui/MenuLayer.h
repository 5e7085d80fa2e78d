// A layer that claims touches and feeds them to its menu of buttons.
#pragma once

#include <utility>

#include "engine/scene/Menu.h"

namespace landlord {

/// `Base` is `Layer` or `LayerColor`. Call `registerTouches` to receive touches; an override of a touch
/// handler calls this class's first. The menu hears the rest of a touch only if it took its beginning.
template <class Base = Layer>
class MenuLayer : public Base {
 public:
  using Base::Base;

  /// Claims every touch, unless the layer or an ancestor is hidden.
  bool ccTouchBegan(const Touch& touch) override {
    const Ref<Menu> buttons = _buttons.lock();
    _menuHasTouch = buttons && buttons->ccTouchBegan(touch);
    return this->isShown();
  }
  void ccTouchMoved(const Touch& touch) override { feed(_menuHasTouch, &Menu::ccTouchMoved, touch); }
  void ccTouchEnded(const Touch& touch) override {
    feed(std::exchange(_menuHasTouch, false), &Menu::ccTouchEnded, touch);
  }
  void ccTouchCancelled(const Touch& touch) override {
    feed(std::exchange(_menuHasTouch, false), &Menu::ccTouchCancelled, touch);
  }

  /// None before `addMenu` and after the menu was removed.
  Menu* menu() const { return _buttons.lock().get(); }

 protected:
  /// Adds an empty menu at the origin, which is the one fed from now on. It goes into `holder`, a
  /// descendant, if one is given.
  Menu* addMenu(int depth, Node* holder = nullptr) {
    const Ref<Menu> buttons = Menu::create();
    _buttons = buttons;
    _menuHasTouch = false;
    return (holder ? holder : this)->addChild(buttons, depth);
  }
  /// Whether the touch in progress began on a button.
  bool menuHasTouch() const { return _menuHasTouch; }

 private:
  void feed(bool wanted, void (Menu::*handler)(const Touch&), const Touch& touch) {
    if (const Ref<Menu> buttons = _buttons.lock(); buttons && wanted) ((*buttons).*handler)(touch);
  }

  std::weak_ptr<Menu> _buttons;
  bool _menuHasTouch = false;
};

}  // namespace landlord
