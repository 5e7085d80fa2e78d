// Pages under a row of tabs, one shown at a time.
#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "ui/controls/TabRow.h"

namespace landlord {

class TableLayer : public Layer {
 public:
  /// A layer with this tag keeps the room manager's area on its page.
  static constexpr int kTagStationTabs = 1;

  /// The tabs stand on the top edge of this page area.
  static Ref<TableLayer> create(float width, float height, Point centre);
  TableLayer(float width, float height, Point centre);

  /// Adds a page and its tab, from the frames `name` + "0.png", "1.png" and, if asked, "_image.png".
  void addPage(const std::string& name, Ref<Layer> page, bool withImage = false);
  int currentPage() const { return _current; }

  /// What a tab does when pressed; nothing for the current page or one that does not exist.
  void switchPage(int index);
  /// The tab of that page was pressed.
  void buttonClick(int tag) { switchPage(tag); }
  /// Shows this page and hides all others.
  void displayPage(int index);
  /// True displays a page (-1: the current one); false hides every page and disables the tabs.
  void setIsEnable(bool enable, int page = -1);
  void highLightButton(int index, bool on);

 private:
  int pageCount() const { return _tabs.size(); }
  void showPage(int index, bool shown);
  void adjustButtonPos();

  TabRow _tabs;
  Menu* _menu;
  Point _topCentre;
  int _current = 0;
};

}  // namespace landlord
