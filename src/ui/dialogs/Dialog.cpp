/*
 * Implements the life of a dialog: it is built hidden, `show` fills the main label and makes it
 * visible, and each way out ends in `withdraw`. `menuCancelCallback` gets there through the
 * virtual `hide`, whereas `clearContent` calls `withdraw` directly, so rebuilding a dialog runs no
 * override. Buttons go into the dialog's menu, images and labels onto the dialog itself.
 * Visibility is the state that makes a repeated `show` or `hide` do nothing.
 */
#include "ui/dialogs/Dialog.h"

#include <utility>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

constexpr uint8_t kDimming = 100;
constexpr float kLeftDecorationOffset = 46;
constexpr float kRightDecorationOffset = 44;

}  // namespace

Dialog::Dialog() : MenuLayer(kBlack, kDimming) {
  setVisible(false);
}

// The priority is unused here; an override that registers for touches applies it.
void Dialog::show(const std::string& text, int seconds, int /*priority*/) {
  if (isVisible()) return;
  if (!text.empty() && label()) label()->setString(text);
  setVisible(true);
  // Zero is not "never": it still queues a hide, with a delay of 0 seconds.
  if (seconds != kNoAutoHide)
    runAction(act::sequence({act::delay(static_cast<float>(seconds)), act::call([this] { hide(); })}));
}

void Dialog::hide() {
  if (isVisible()) withdraw();
}

void Dialog::menuCancelCallback() {
  // Taken first: the callback may ask the next question, or remove the dialog.
  const Callback onCancel = std::exchange(_onCancel, {});
  // The dialog must be hidden before the callback runs, because a `show` from inside it would be
  // ignored while the dialog is visible.
  hide();
  if (onCancel) onCancel();
}

MenuItem* Dialog::addButton(std::string_view normal, std::string_view pressed, Callback callback,
                            Point position, int tag) {
  return addButton(normal, pressed, {}, std::move(callback), position, tag);
}

MenuItem* Dialog::addButton(std::string_view normal, std::string_view pressed, std::string_view disabled,
                            Callback callback, Point position, int tag) {
  auto item = FrameImageMenuItem::itemFromNormalImageFrame(normal, pressed, disabled, std::move(callback));
  return menu()->addChild(std::move(item), position, kDepthContent, tag);
}

MenuItem* Dialog::addButton(Ref<Node> normal, Ref<Node> pressed, Callback callback, Point position, int tag) {
  auto item = MenuItem::create(std::move(normal), std::move(pressed), std::move(callback));
  // The menu must exist by now; unlike `button`, this does not check for it.
  return menu()->addChild(std::move(item), position, kDepthContent, tag);
}

MenuItem* Dialog::button(int tag) const {
  return menu() ? menu()->childByTag<MenuItem>(tag) : nullptr;
}

Sprite* Dialog::addImage(std::string_view frameName, Point position, int depth, int tag) {
  return addChild(Sprite::create(frameName), position, depth, tag);
}

Label* Dialog::addLabel(Size box, Point position, Align align, std::string_view font, float fontSize,
                        Color color) {
  // The old label goes first, so that `kTagLabel` stays unique and `label` finds the new one.
  removeChild(label());
  return addLabelEx({}, box, position, align, font, fontSize, color, kTagLabel);
}

Label* Dialog::addLabelEx(std::string_view text, Size box, Point position, Align align, std::string_view font,
                          float fontSize, Color color, int tag) {
  auto added = Label::create(text, font, fontSize, box, align);
  added->setColor(color);
  return addChild(std::move(added), position, kDepthContent, tag);
}

void Dialog::clearContent() {
  // Comes before the children are removed, while the dialog's fields are still there for the
  // keyboard check.
  withdraw();
  removeAllChildren();
}

void Dialog::addSideDecorations(float frameWidth) {
  // The gaps are design points along the width, so they widen with the window.
  const Point centre = winSize().centre();
  const float unit = changeDX(1);
  // With a unit of 1 and a frame 600 wide, the ornaments are placed 346 to the left and 344 to the
  // right of the centre.
  addImage("mm_sdl.png", centre - Point{frameWidth / 2 + kLeftDecorationOffset * unit, 0});
  addImage("mm_sdr.png", centre + Point{frameWidth / 2 + kRightDecorationOffset * unit, 0});
}

void Dialog::withdraw() {
  closeKeyboardIn(*this);
  unregisterTouches();
  // A button that is held down must neither fire nor still be down at the next showing.
  MenuLayer::ccTouchCancelled({});
  setVisible(false);
}

}  // namespace landlord
