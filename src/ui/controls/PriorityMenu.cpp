/*
 * Chooses among overlapping items by depth. `ccTouchBegan` turns away touches outside the optional
 * area and leaves the others to `Menu`, while the `itemForTouch` override supplies the item.
 */
#include "ui/controls/PriorityMenu.h"

#include "engine/Director.h"

namespace landlord {
namespace {

// As fractions of the window, from its top-left corner.
constexpr Rect kWideArea{0.027f, 0.133f, 0.946f, 0.831f};
constexpr Rect kNarrowArea{0.207f, 0.387f, 0.5805f, 0.453f};

Rect inWindow(Rect fractions) {
  const auto [width, height] = winSize();
  // In a window of 1000 by 500 the wide area starts at (27, 66.5) and measures 946 by 415.5.
  return {fractions.x * width, fractions.y * height, fractions.width * width, fractions.height * height};
}

}  // namespace

Ref<PriorityMenu> PriorityMenu::create(std::initializer_list<Ref<MenuItem>> items) {
  auto menu = make<PriorityMenu>();
  for (const Ref<MenuItem>& item : items) menu->addChild(item);
  return menu;
}

// The area is worked out from the window's size at the time of the call and does not follow a
// later change of size.
void PriorityMenu::setArea(AreaType type) {
  if (type == AreaType::Wide)
    _area = inWindow(kWideArea);
  else if (type == AreaType::Narrow)
    _area = inWindow(kNarrowArea);
  else
    _area = _area.value_or(Rect{});
}

MenuItem* PriorityMenu::itemForTouchEx(const Touch& touch) const {
  MenuItem* front = nullptr;
  for (const Ref<Node>& child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (!item || !item->isVisible() || !item->isEnabled() || !item->hitTest(touch.location)) continue;
    // For depths 1, 3 and 3 the second item wins, as an equal depth does not replace it.
    if (!front || front->depth() < item->depth()) front = item;
  }
  return front;
}

bool PriorityMenu::ccTouchBegan(const Touch& touch) {
  if (_area && !_area->contains(touch.locationInView())) return false;
  // Only the items' own flags count here, not the menu's.
  const bool enabled = isEnabled();
  setEnabled(true);
  const bool taken = Menu::ccTouchBegan(touch);
  // Put back at once, so the menu counts as enabled during the base call alone.
  setEnabled(enabled);
  return taken;
}

}  // namespace landlord
