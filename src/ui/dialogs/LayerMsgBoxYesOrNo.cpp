#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

#include "core/Canvas.h"
#include "engine/Director.h"

namespace landlord {
namespace {

constexpr float kWindowToFrame = 1.6f;
constexpr float kFontSize = 30;
constexpr Size kTextBox{640, 216};
constexpr Point kTextAt{640, 315};  ///< A full box ends just above the buttons.
constexpr Point kConfirmAt{800, 459};
constexpr Point kCancelAt{480, 459};
constexpr Point kOnlyButtonAt{640, 459};

}  // namespace

Ref<LayerMsgBoxYesOrNo> LayerMsgBoxYesOrNo::create() {
  return make<LayerMsgBoxYesOrNo>();
}

LayerMsgBoxYesOrNo::LayerMsgBoxYesOrNo()
    : LayerDlgBase(winSize().width / kWindowToFrame, winSize().height / kWindowToFrame) {
  const Size box = sts(kTextBox.width, kTextBox.height);
  addLabel(box, ptp(kTextAt), Align::Centre, kTextFont, kFontSize, kBrownText)
      ->setBox(box, Align::Centre, VAlign::Centre);
}

void LayerMsgBoxYesOrNo::create(const std::string& text, Callback onConfirm, Callback onCancel) {
  pose(text);
  addButton("Box_confirm0.png", "Box_confirm1.png", std::move(onConfirm), ptp(kConfirmAt), kTagConfirm);
  addButton(
      "Box_cancel0.png", "Box_cancel1.png", [this] { menuCancelCallback(); }, ptp(kCancelAt), kTagCancel);
  setCancelCallBack(std::move(onCancel));
}

void LayerMsgBoxYesOrNo::create1(const std::string& text, Callback onConfirm) {
  pose(text);
  addButton("Box_confirm0.png", "Box_confirm0.png", std::move(onConfirm), ptp(kOnlyButtonAt), kTagConfirm);
}

void LayerMsgBoxYesOrNo::confirm() {
  if (isVisible() && confirmButton()) confirmButton()->activate();
}

void LayerMsgBoxYesOrNo::pose(const std::string& text) {
  // Hiding first lets go of a held button, so that a press begun on the last question cannot answer this one.
  hide();
  menu()->removeChildByTag(kTagConfirm);
  menu()->removeChildByTag(kTagCancel);
  // `show` would keep the last question for an empty text.
  if (label()) label()->setString(text);
  show();
}

}  // namespace landlord
