#include "account/dialogs/NotifyFriendMsgBox.h"

#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "engine/Director.h"

namespace landlord {
namespace {

constexpr Size kFrame{600, 440};

// From the frame's centre, y up.
constexpr Point kPrompt{0, 70}, kInputFrame{-8, -20}, kInput{0, -20}, kConfirm{0, -140}, kToast{0, 40};

/// The prompt's box is as high as the window gives it, but only as wide as the frame's paper, so that the
/// lines it wraps stay off the frame.
constexpr float kPromptWidth = 490, kPromptShareOfHeight = 0.3f;
constexpr int kOutcomeSeconds = 5;

}  // namespace

Ref<NotifyFriendMsgBox> NotifyFriendMsgBox::create(ScreenToast screenToast) {
  return make<NotifyFriendMsgBox>(std::move(screenToast));
}

NotifyFriendMsgBox::NotifyFriendMsgBox(ScreenToast screenToast)
    : PhoneNumberBox(kFrame.width, kFrame.height), _screenToast(std::move(screenToast)) {
  const Point centre = frameRect().centre();
  LayerDlgBase::addLabel({kPromptWidth, kPromptShareOfHeight * winSize().height}, centre + kPrompt,
                         Align::Left, kTextFont, kPromptFontSize, kPromptColor);
  addForm({.inputAt = centre + kInputFrame,
           .fieldAt = centre + kInput,
           .confirmAt = centre + kConfirm,
           .toastAt = centre + kToast});
}

void NotifyFriendMsgBox::menuOkCallback() {
  if (!checkNumber({"电话号码是:{}", "NotifyFriendMsgBox::menuOkCallback 电话号码不符合规则,有其他字符",
                    "NotifyFriendMsgBox::menuOkCallback 电话号码不符合规则，长度不为11"}))
    return;
  const bool sent = CommonFunction::notifyFriend(number(), NetUser::getMyNetUser()->getDBIDbyString());
  hide();
  // A host that cannot send text messages has sent nothing, so nothing is reported.
  if (sent) _screenToast("短信发送成功", kOutcomeSeconds);
}

}  // namespace landlord
