// A menu that gives a touch to the frontmost of overlapping items, and can be limited to an area.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/scene/Menu.h"

namespace landlord {

class PriorityMenu : public Menu {
 public:
  enum class AreaType { Wide = 1, Narrow = 2 };

  static Ref<PriorityMenu> create(std::initializer_list<Ref<MenuItem>> items = {});

  /// From now on touches must begin inside the area. An unknown type keeps the area, at first an empty one.
  void setArea(AreaType type);
  /// The visible, enabled item of the greatest depth under the touch; the first among equals.
  MenuItem* itemForTouchEx(const Touch& touch) const;

  bool ccTouchBegan(const Touch& touch) override;

 protected:
  MenuItem* itemForTouch(const Touch& touch) override { return itemForTouchEx(touch); }

 private:
  std::optional<Rect> _area;  ///< Counted from the window's top-left corner.
};

}  // namespace landlord
