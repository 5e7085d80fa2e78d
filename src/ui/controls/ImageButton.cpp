/*
 * Stacks two sprites and shows one of them according to `_isPressed`, which `changeState` alone
 * flips. The touch handlers compare that flag with a hit test, and a touch that ends while the
 * flag is set fires the callback.
 */
#include "ui/controls/ImageButton.h"

#include "engine/scene/Sprite.h"

namespace landlord {

Ref<ImageButton> ImageButton::create(std::string_view normal, std::string_view pressed, Callback callback) {
  return make<ImageButton>(normal, pressed, std::move(callback));
}

ImageButton::ImageButton(std::string_view normal, std::string_view pressed, Callback callback)
    : _callback(std::move(callback)) {
  _normal = addChild(Sprite::create(normal));
  _pressed = addChild(Sprite::create(pressed.empty() ? normal : pressed));
  _normal->setAnchor(kAnchorBottomLeft);
  _pressed->setAnchor(kAnchorBottomLeft);
  _pressed->setVisible(false);
  setContentSize(_normal->contentSize());
  setAnchor(kAnchorCentre);
}

void ImageButton::changeState() {
  _isPressed = !_isPressed;
  _normal->setVisible(!_isPressed);
  _pressed->setVisible(_isPressed);
}

bool ImageButton::ccTouchBegan(const Touch& touch) {
  // Toggles only when flag and hit disagree, so a button still pressed from before stays pressed
  // on a new hit.
  if (hitTest(touch.location) != _isPressed) changeState();
  return true;
}

void ImageButton::ccTouchMoved(const Touch& touch) {
  if (_isPressed && !hitTest(touch.location)) changeState();
}

void ImageButton::ccTouchEnded(const Touch& /*touch*/) {
  if (!_isPressed) return;
  changeState();
  // Runs a copy, since the callback may destroy this button and `_callback` with it.
  if (const Callback callback = _callback) callback();
}

void ImageButton::ccTouchCancelled(const Touch& touch) {
  ccTouchMoved(touch);
}

}  // namespace landlord
