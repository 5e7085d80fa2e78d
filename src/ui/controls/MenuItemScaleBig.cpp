/*
 * Wraps one node as a menu item and enlarges it by a tenth between `selected` and `unselected`.
 */
#include "ui/controls/MenuItemScaleBig.h"

namespace landlord {
namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

Ref<MenuItemScaleBig> MenuItemScaleBig::create(Ref<Node> look, Callback callback) {
  return make<MenuItemScaleBig>(std::move(look), std::move(callback));
}

MenuItemScaleBig::MenuItemScaleBig(Ref<Node> look, Callback callback) : MenuItem(std::move(callback)) {
  setImages(std::move(look));
  if (!normalImage()) return;
  // A node scales about its anchor, so the centred anchor makes the look grow evenly to all sides.
  normalImage()->setAnchor(kAnchorCentre);
  normalImage()->setPosition(contentSize().centre());
}

void MenuItemScaleBig::selected() {
  MenuItem::selected();
  if (normalImage()) normalImage()->setScale(kPressedScale);
}

void MenuItemScaleBig::unselected() {
  MenuItem::unselected();
  if (normalImage()) normalImage()->setScale(1);
}

}  // namespace landlord
