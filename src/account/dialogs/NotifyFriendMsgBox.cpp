#include "account/dialogs/NotifyFriendMsgBox.h"

#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "shop/PhoneNumber.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr Size kFrame{600, 440};

// From the frame's centre, y up.
constexpr Point kPrompt{0, 100}, kInput{0, -20}, kConfirm{0, -140}, kToast{0, 40};

constexpr Size kPromptBox{490, 130};
constexpr Color kPromptColor{164, 126, 52};
constexpr int kFontSize = CommonFunction::GetValueByDev(12);
constexpr float kInputScale = 1.5f;
constexpr int kMaxCharacters = 31;
constexpr float kMaxNumberWidth = 300;
constexpr int kOutcomeSeconds = 5;

constexpr int kDepthNumber = 3, kDepthToast = 10;

}  // namespace

Ref<NotifyFriendMsgBox> NotifyFriendMsgBox::create(ScreenToast screenToast) {
  return make<NotifyFriendMsgBox>(std::move(screenToast));
}

NotifyFriendMsgBox::NotifyFriendMsgBox(ScreenToast screenToast)
    : LayerDlgBase(kFrame.width, kFrame.height), _screenToast(std::move(screenToast)) {
  const Point centre = frameRect().centre();
  _tip = addChild(TipItem::create(), centre + kToast, kDepthToast);
  LayerDlgBase::addLabel(kPromptBox, centre + kPrompt, Align::Left, kTextFont, kFontSize, kPromptColor);

  _number = addChild(BoundedTextField::textFieldWithMyPlaceHolder("输入手机号码", kTextFont, kFontSize,
                                                                  kMaxCharacters, kMaxNumberWidth),
                     centre + kInput, kDepthNumber);
  _number->setColor(kBrownText);
  addButton(
      "mm_bgelg.png", "", [this] { _number->attachWithIME(); }, centre + kInput, kTagInput)
      ->setScale(kInputScale);
  addButton(
      "confirm0.png", "confirm1.png", [this] { menuOkCallback(); }, centre + kConfirm, kTagConfirm);
}

void NotifyFriendMsgBox::hide() {
  _number->detachWithIME();
  LayerDlgBase::hide();
}

void NotifyFriendMsgBox::menuOkCallback() {
  if (!checkPhoneNumber(_number->getString(), *_tip, "NotifyFriendMsgBox::menuOkCallback")) return;
  const bool sent =
      CommonFunction::notifyFriend(_number->getString(), NetUser::getMyNetUser()->getDBIDbyString());
  hide();
  _screenToast(sent ? "短信发送成功" : "短信发送失败", kOutcomeSeconds);
}

}  // namespace landlord
