/*
 * Keeps each tab's frame names beside its menu item, so that `choose` can restyle the row through
 * `highlight`. The row holds plain pointers to items that the menu owns.
 */
#include "ui/controls/TabRow.h"

#include "engine/scene/Sprite.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {

MenuItem* TabRow::add(Menu& menu, ButtonPics pictures, Point at, Callback onPress) {
  auto tab = FrameImageMenuItem::itemFromNormalImageFrame(pictures.normal, {}, std::move(onPress));
  if (!pictures.image.empty()) tab->addChild(Sprite::create(pictures.image), tab->contentSize().centre(), 1);
  // `size()` is read before the push below, so the first tab gets tag 0.
  MenuItem* item = menu.addChild(std::move(tab), at, 0, size());
  _tabs.push_back({std::move(pictures), item});
  return item;
}

void TabRow::choose(int index) {
  for (int tab = 0; tab < size(); ++tab) highlight(tab, tab == index);
}

void TabRow::highlight(int index, bool on) {
  if (index < 0 || index >= size()) return;
  const Tab& tab = _tabs[static_cast<size_t>(index)];
  tab.item->setFrames(on ? tab.pictures.selected : tab.pictures.normal);
}

}  // namespace landlord
