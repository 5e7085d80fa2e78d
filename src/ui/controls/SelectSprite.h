// A check box, at first not ticked. Its owner decides when it is touched.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

enum class SelectState { Selected, Unselected };

class SelectSprite : public Sprite {
 public:
  static Ref<SelectSprite> selectWithFrameName(std::string_view box, std::string_view tick);
  SelectSprite(std::string_view box, std::string_view tick);

  bool isSelect() const { return _tick->isVisible(); }
  void switchState() { setState(!isSelect()); }
  void setState(bool selected) { _tick->setVisible(selected); }
  /// Selecting in this way also shows a hidden check box.
  void setState(SelectState state);

 private:
  Sprite* _tick;
};

}  // namespace landlord
