#include "shop/LayerTextInput.h"

#include "core/Canvas.h"
#include "engine/Director.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

constexpr Size kWindowToFrame{1.6f, 1.9f};
constexpr Point kCaptionAt{640, 268};
constexpr Point kFieldAt{640, 338};
constexpr Point kOkAt{500, 449};
constexpr Point kCancelAt{780, 449};
constexpr float kCaptionSize = CommonFunction::GetValueByDev(15);
constexpr int kMaxCharacters = 16;
constexpr float kFieldShareOfBox = 0.9f;
constexpr int kDepthText = 3;
constexpr int kTagInputItem = 211, kTagField = 212;

}  // namespace

Ref<LayerTextInput> LayerTextInput::create() {
  return make<LayerTextInput>();
}

LayerTextInput::LayerTextInput()
    : LayerDlgBase(winSize().width / kWindowToFrame.width, winSize().height / kWindowToFrame.height) {
  SpriteFrameCache::loadSheet("Image/Exchange/Exchange.plist");
  setKeysEnabled(true);
  addChild(Label::create("请填写您的电话号码，以便工作人员与您联系：", kTextFont, kCaptionSize, kBrownText),
           ptp(kCaptionAt), kDepthText);

  // An ordinary menu of its own: while the dialog is shown its modal touch handler comes first, so the box
  // answers no tap, and the keyboard comes with the dialog and with the arrows.
  Menu* boxMenu = addChild(Menu::create(), kDepthText);
  MenuItem* box = boxMenu->addChild(
      FrameImageMenuItem::itemFromNormalImageFrame("nicknameedit.png", {}, [this] { menuInputCallback(); }),
      ptp(kFieldAt), 0, kTagInputItem);
  _field =
      addChild(BoundedTextField::textFieldWithMyPlaceHolder({}, "Thonburi", kFieldFontSize, kMaxCharacters,
                                                            kFieldShareOfBox * box->contentSize().width),
               box->position(), kDepthText, kTagField);
  _field->setColor(kBrownText);

  // Hints for the remote, not buttons.
  addImage("Exchang-ok.png", ptp(kOkAt));
  addImage("Exchange-Cancel.png", ptp(kCancelAt));
}

void LayerTextInput::show(const std::string& text, int seconds, int priority) {
  _field->setString({});
  _field->attachWithIME();
  LayerDlgBase::show(text, seconds, priority);
}

void LayerTextInput::menuInputCallback() {
  _field->attachWithIME();
}

const std::string& LayerTextInput::number() const {
  return _field->getString();
}

void LayerTextInput::keyArrowClicked(Key /*arrow*/) {
  if (isShown()) _field->attachWithIME();
}

}  // namespace landlord
