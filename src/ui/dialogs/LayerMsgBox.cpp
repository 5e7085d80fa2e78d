/*
 * Builds a box half the window's size once and reuses it: each `ShowMsg` swaps the text and the
 * confirm callback.
 */
#include "ui/dialogs/LayerMsgBox.h"

#include "core/Canvas.h"
#include "engine/Director.h"

namespace landlord {
namespace {

constexpr float kFontSize = 20;
constexpr Size kTextBox{512, 170};
constexpr Point kTextAt{640, 325};
constexpr Point kConfirmAt{535, 464};
constexpr Point kCancelAt{745, 464};
constexpr int kTouchPriority = 0;

}  // namespace

Ref<LayerMsgBox> LayerMsgBox::create() {
  return make<LayerMsgBox>();
}

LayerMsgBox::LayerMsgBox() : LayerDlgBase(winSize().width / 2, winSize().height / 2) {
  closeButton()->setVisible(true);
  addButton(
      "confirm0.png", "confirm1.png", [this] { confirm(); }, ptp(kConfirmAt));
  // Only hides, while the close button goes through `menuCancelCallback` and so also runs a cancel
  // callback if one is set.
  addButton(
      "cancel0.png", "cancel1.png", [this] { hide(); }, ptp(kCancelAt));
  const Size box = sts(kTextBox.width, kTextBox.height);
  addLabel(box, ptp(kTextAt), Align::Centre, kTextFont, kFontSize, kBrownText)
      ->setBox(box, Align::Centre, VAlign::Centre);
}

void LayerMsgBox::ShowMsg(const std::string& text, Callback onConfirm) {
  _onConfirm = std::move(onConfirm);
  // Set directly because `show` skips an empty text, and skips everything while the box is
  // visible.
  label()->setString(text);
  show(text, kNoAutoHide, kTouchPriority);
}

void LayerMsgBox::confirm() {
  hide();
  // Runs a copy, since the callback may call `ShowMsg` and replace `_onConfirm` while it is
  // running.
  if (const Callback onConfirm = _onConfirm) onConfirm();
}

}  // namespace landlord
