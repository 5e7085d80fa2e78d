/*
 * Implements buttons that switch between looks, and the menu that presses, releases and fires
 * them. Menu takes up touches when it enters; a touch that begins on an item is claimed and
 * tracked, and `select` moves the pressed state as the finger moves. Release clears that state,
 * then activates the item if the finger is still on it. `itemForTouch` decides the target at each
 * step, so a subclass that overrides it changes them all together.
 */
#include "engine/scene/Menu.h"

#include "engine/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

constexpr int kLookDepth = -1;
constexpr Color kDimmed{140, 140, 140};

Ref<Node> spriteOrNone(std::string_view frameName) {
  return frameName.empty() ? nullptr : Sprite::create(frameName);
}

}  // namespace

Ref<MenuItem> MenuItem::create(Ref<Node> normal, Ref<Node> pressed, Callback callback) {
  auto item = make<MenuItem>(std::move(callback));
  item->setImages(std::move(normal), std::move(pressed));
  return item;
}

MenuItem::MenuItem(Callback callback) : _callback(std::move(callback)) {
  setAnchor(kAnchorCentre);
}

void MenuItem::setImages(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled) {
  const auto replace = [this](Node*& look, Ref<Node> image) {
    removeChild(look);
    // The item keeps plain pointers to looks that it owns as children, so a look must be replaced
    // through here to keep pointer and child in step.
    look = image ? addChild(std::move(image), kLookDepth) : nullptr;
    if (look) look->setAnchor(kAnchorBottomLeft);
  };
  replace(_normal, std::move(normal));
  replace(_pressed, std::move(pressed));
  replace(_disabled, std::move(disabled));
  if (_normal) setContentSize(_normal->contentSize());
  // New looks arrive with their own colour. Only the dimmed state is applied again, because
  // setting the bright one would overwrite that colour with white.
  if (!_bright) setBright(false);
  showLook();
}

void MenuItem::setFrames(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  setImages(spriteOrNone(normal), spriteOrNone(pressed), spriteOrNone(disabled));
}

void MenuItem::setEnabled(bool enabled) {
  _enabled = enabled;
  showLook();
}

void MenuItem::setBright(bool bright) {
  _bright = bright;
  for (Node* look : {_normal, _pressed, _disabled})
    if (look) look->setColor(bright ? kWhite : kDimmed);
}

void MenuItem::selected() {
  _selected = true;
  showLook();
}

void MenuItem::unselected() {
  _selected = false;
  showLook();
}

void MenuItem::activate() {
  // Spans the callback, which may remove this item: `removeChild` passes what it removes to
  // `Dispatch::keepAlive`.
  const Dispatch dispatch;
  // A copy, because the callback may set another.
  if (const Callback callback = _callback; callback && _enabled) callback();
}

void MenuItem::showLook() {
  Node* shown = _normal;
  // The order decides: a disabled item shows its disabled look even while pressed, and the normal
  // one if it has none.
  if (_enabled && _selected && _pressed) shown = _pressed;
  if (!_enabled && _disabled) shown = _disabled;
  for (Node* look : {_normal, _pressed, _disabled})
    if (look) look->setVisible(look == shown);
}

Ref<Menu> Menu::create() {
  return make<Menu>();
}

Menu::Menu(int priority) : _priority(priority) {}

void Menu::setTouchPriority(int priority) {
  _priority = priority;
  // Registering twice changes nothing, so the old claim must go first. A menu that is not running
  // registers in `connectInput` instead.
  unregisterTouches();
  if (isRunning()) registerTouches(_priority, true);
}

void Menu::connectInput() {
  Layer::connectInput();
  registerTouches(_priority, true);
}

MenuItem* Menu::itemForTouch(const Touch& touch) {
  for (const auto& child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (item && item->isVisible() && item->isEnabled() && item->hitTest(touch.location)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  const auto previous = std::static_pointer_cast<MenuItem>(_selected.lock());
  // Returning early keeps a moving finger from pressing the same item again. The pointer is weak,
  // so an item destroyed during the touch simply counts as none.
  if (previous.get() == item) return;
  if (previous) previous->unselected();
  _selected = item ? item->weak_from_this() : std::weak_ptr<Node>();
  if (item) item->selected();
}

bool Menu::ccTouchBegan(const Touch& touch) {
  MenuItem* item = _enabled && isShown() ? itemForTouch(touch) : nullptr;
  select(item);
  _tracking = item != nullptr;
  return _tracking;
}

void Menu::ccTouchMoved(const Touch& touch) {
  // Sliding off releases the item but tracking goes on, so sliding back, or onto another item,
  // presses again.
  if (_tracking) select(itemForTouch(touch));
}

void Menu::ccTouchEnded(const Touch& touch) {
  const auto item = std::static_pointer_cast<MenuItem>(_selected.lock());
  const bool fires = item && isShown() && item.get() == itemForTouch(touch);
  // The state is cleared before the callback, which may remove this menu; no member is used after
  // it. The qualified call keeps a subclass's cancel handler out of an ordinary release.
  Menu::ccTouchCancelled(touch);
  if (fires) item->activate();
}

void Menu::ccTouchCancelled(const Touch& /*touch*/) {
  _tracking = false;
  select(nullptr);
}

}  // namespace landlord
