// A row of tabs of which at most one is chosen: that one wears its chosen picture, the others their plain
// one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Menu.h"

namespace landlord {

/// The frame names of one tab.
struct ButtonPics {
  std::string normal;
  std::string selected;
  std::string image;  ///< Drawn on top of the tab; may be empty.
};

class TabRow {
 public:
  /// Adds a plain tab to `menu` at `at`, tagged with its index in the row.
  MenuItem* add(Menu& menu, ButtonPics pictures, Point at, Callback onPress);

  /// Every other tab goes plain. An index outside the row leaves them all plain.
  void choose(int index);
  void highlight(int index, bool on);

  MenuItem& operator[](int index) const { return *_tabs.at(static_cast<size_t>(index)).item; }
  int size() const { return static_cast<int>(_tabs.size()); }

 private:
  struct Tab {
    ButtonPics pictures;
    MenuItem* item;
  };
  std::vector<Tab> _tabs;
};

}  // namespace landlord
