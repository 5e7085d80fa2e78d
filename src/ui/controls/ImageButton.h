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

  /// Claims every touch. A touch that begins on the button presses it, one that begins off it releases it.
  bool ccTouchBegan(const Touch& touch) override;
  /// A press that leaves the button stays released.
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  /// As a move: a touch taken away over the button leaves it pressed, and the next touch's end fires it
  /// unless that touch begins off the button.
  void ccTouchCancelled(const Touch& touch) override;

 private:
  Callback _callback;
  Node* _normal = nullptr;
  Node* _pressed = nullptr;
  bool _isPressed = false;
};

}  // namespace landlord
