// The box that shows the server's mission text.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class NinePic;

class LayerMission : public Layer {
 public:
  static Ref<LayerMission> create();

  void Show();
  void Hide();
  /// Closes the box, or asks the server for the text that will open it.
  void toggle();
  /// Opens the box with one row for each line of the text.
  void setText(const std::string& text);

  /// While it is registered for touches, one that ends outside the box closes it.
  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
  void ccTouchEnded(const Touch& touch) override;

  bool isRequested = false;  ///< The player asked for the text, and it has not come yet.

 private:
  Rect boxRect;
  NinePic* boxPic = nullptr;
};

}  // namespace landlord
