// A two-picture button, anchored at its centre, for touches that its owner forwards.
#pragma once

#include "ui/controls/TouchNode.h"

namespace landlord {

class ImageButton : public TouchNode {
 public:
  /// From frame names. Without a pressed picture the normal one stays.
  static Ref<ImageButton> create(std::string_view normal, std::string_view pressed, Callback callback);
  ImageButton(std::string_view normal, std::string_view pressed, Callback callback);

  /// From released to pressed, or back.
  void changeState();
  bool isPressed() const { return _isPressed; }

  /// Claims every touch. A press that leaves the button stays released.
  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 private:
  Callback _callback;
  Node* _normal = nullptr;
  Node* _pressed = nullptr;
  bool _isPressed = false;
};

}  // namespace landlord
