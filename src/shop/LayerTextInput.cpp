#include "shop/LayerTextInput.h"

#include "core/Canvas.h"
#include "engine/Director.h"
#include "ui/controls/BoundedTextField.h"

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

  MenuItem* box = addButton("nicknameedit.png", {}, {}, ptp(kFieldAt));
  _field =
      addChild(BoundedTextField::textFieldWithMyPlaceHolder({}, "Thonburi", kFieldFontSize, kMaxCharacters,
                                                            kFieldShareOfBox * box->contentSize().width),
               box->position(), kDepthText);
  _field->setColor(kBrownText);
  box->setCallback([this] { _field->attachWithIME(); });

  // Hints for the remote, not buttons.
  addImage("Exchang-ok.png", ptp(kOkAt));
  addImage("Exchange-Cancel.png", ptp(kCancelAt));
}

void LayerTextInput::show(const std::string& text, int seconds, int priority) {
  _field->setString({});
  _field->attachWithIME();
  LayerDlgBase::show(text, seconds, priority);
}

const std::string& LayerTextInput::number() const {
  return _field->getString();
}

void LayerTextInput::keyArrowClicked(Key /*arrow*/) {
  if (isShown()) _field->attachWithIME();
}

}  // namespace landlord
