#include "account/dialogs/NotifyFriendMsgBox.h"

#include "core/CommonFunction.h"
#include "core/NetUser.h"

namespace landlord {
namespace {

constexpr Size kFrame{600, 440};

// From the frame's centre, y up.
constexpr Point kPrompt{0, 100}, kInput{0, -20}, kConfirm{0, -140}, kToast{0, 40};

constexpr Size kPromptBox{490, 130};
constexpr int kOutcomeSeconds = 5;

}  // namespace

Ref<NotifyFriendMsgBox> NotifyFriendMsgBox::create(ScreenToast screenToast) {
  return make<NotifyFriendMsgBox>(std::move(screenToast));
}

NotifyFriendMsgBox::NotifyFriendMsgBox(ScreenToast screenToast)
    : PhoneNumberBox(kFrame.width, kFrame.height), _screenToast(std::move(screenToast)) {
  const Point centre = frameRect().centre();
  LayerDlgBase::addLabel(kPromptBox, centre + kPrompt, Align::Left, kTextFont, kPromptFontSize, kPromptColor);
  addForm({.inputAt = centre + kInput, .confirmAt = centre + kConfirm, .toastAt = centre + kToast});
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
