/*
 * Shows one of several stacked pages under a centred row of tabs. A page, its tab and its tag
 * share one index, and `showPage` sets the page's visibility and the tab's look together so that
 * they agree.
 */
#include "ui/controls/TableLayer.h"

#include "core/Canvas.h"
#include "core/rooms/RoomManager.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr int kDepthPages = 2;
constexpr int kDepthTabs = 3;
constexpr float kTabOverlap = 10;

}  // namespace

Ref<TableLayer> TableLayer::create(float width, float height, Point centre) {
  return make<TableLayer>(width, height, centre);
}

TableLayer::TableLayer(float /*width*/, float height, Point centre)
    : _menu(addChild(Menu::create(), kDepthTabs)), _topCentre{centre.x, centre.y + height / 2} {}

void TableLayer::addPage(const std::string& name, Ref<Layer> page, bool withImage) {
  const int index = pageCount();
  addChild(std::move(page), kDepthPages, index);
  _tabs.add(*_menu, {numberedFrame(name, 0), numberedFrame(name, 1), withImage ? name + "_image.png" : ""},
            {}, [this, index] { buttonClick(index); });
  // Each new tab shifts the whole row, which is centred anew.
  adjustButtonPos();
  showPage(index, index == _current);
}

void TableLayer::switchPage(int index) {
  if (index == _current || index < 0 || index >= pageCount()) return;
  displayPage(index);
  // The index is stored as the area, so the pages must be added in the order of the enum's values.
  if (tag() == kTagStationTabs) RoomManager::getRoomManager()->area = static_cast<enStationArea>(index);
}

void TableLayer::displayPage(int index) {
  for (int page = 0; page < pageCount(); ++page) {
    // Set only for a page that exists: -1 hides all pages yet keeps `_current`, which lets
    // `setIsEnable` bring the same page back later.
    if (page == index) _current = index;
    showPage(page, page == index);
  }
}

void TableLayer::setIsEnable(bool enable, int page) {
  _menu->setEnabled(enable);
  if (enable)
    displayPage(page == -1 ? _current : page);
  else
    displayPage(-1);
}

void TableLayer::highLightButton(int index, bool on) {
  _tabs.highlight(index, on);
}

void TableLayer::showPage(int index, bool shown) {
  if (Node* page = childByTag(index)) page->setVisible(shown);
  highLightButton(index, shown);
}

void TableLayer::adjustButtonPos() {
  // The first tab's size stands for all, so tabs are expected to be equally wide, and at least one
  // must exist.
  const auto [width, height] = _menu->childByTag(0)->contentSize();
  // Three tabs 100 wide are placed at -100, 0 and 100 from the centre.
  Point at = _topCentre +
             Point{-width * static_cast<float>(pageCount() - 1) / 2, height / 2 - changeDy(kTabOverlap)};
  for (const Ref<Node>& tab : _menu->children()) {
    tab->setPosition(at);
    at.x += width;
  }
}

}  // namespace landlord
