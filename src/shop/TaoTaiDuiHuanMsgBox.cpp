#include "shop/TaoTaiDuiHuanMsgBox.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "ui/controls/BoundedTextField.h"

namespace landlord {
namespace {

constexpr Size kFrameSize{739, 576};
/// The text's box is narrower than the window's 0.6 and centred, so that the left-aligned text starts on the
/// dialog's paper and wraps before its right edge.
constexpr Size kTextBox{620, 216};
constexpr Point kTextAt{640, 300};
constexpr Point kToastAt{640, 320};
constexpr Point kInputAt{475, 440};
constexpr Point kConfirmAt{475, 512};
/// The frame's lacquer and gold border is this wide; the phone box keeps a little paper beside it.
constexpr float kBorder = 16, kPaperBesideInput = 4;

constexpr int kDepthOnScreen = 100;
constexpr int kTouchPriority = -132;

}  // namespace

Ref<TaoTaiDuiHuanMsgBox> TaoTaiDuiHuanMsgBox::create() {
  return make<TaoTaiDuiHuanMsgBox>();
}

TaoTaiDuiHuanMsgBox::TaoTaiDuiHuanMsgBox() : PhoneNumberBox(changeDX(kFrameSize.width), kFrameSize.height) {
  SpriteFrameCache::loadSheet("Image/set/set.plist");
  addLabel(sts(kTextBox.width, kTextBox.height), ptp(kTextAt), Align::Left, kTextFont, kPromptFontSize,
           kPromptColor);
  addForm({.inputAt = ptp(kInputAt), .confirmAt = ptp(kConfirmAt), .toastAt = ptp(kToastAt)});
  keepInputOnPaper();
}

void TaoTaiDuiHuanMsgBox::keepInputOnPaper() {
  // The frame narrows with the window but the box does not: on a narrow window it would lie across the
  // frame's left border.
  MenuItem* input = button(kTagInput);
  const float shift = std::max(frameRect().x + kBorder + kPaperBesideInput - input->boundingBox().x, 0.0f);
  for (Node* node : {static_cast<Node*>(input), static_cast<Node*>(field())})
    node->setPosition(node->position() + Point{shift, 0});
}

TaoTaiDuiHuanMsgBox* TaoTaiDuiHuanMsgBox::showSignUp(Node& screen, const std::string& text) {
  screen.removeChildByTag(kTag);
  TaoTaiDuiHuanMsgBox* dialog = screen.addChild(create(), kDepthOnScreen, kTag);
  dialog->setIsBaoMing(true);
  dialog->show(text, kNoAutoHide, kTouchPriority);
  return dialog;
}

void TaoTaiDuiHuanMsgBox::hidePhoneInput() {
  button(kTagInput)->setVisible(false);
  field()->setVisible(false);
}

void TaoTaiDuiHuanMsgBox::menuOkCallback() {
  if (!field()->isVisible()) return hide();
  if (!checkNumber({"TaoTaiDuiHuanMsgBox::menuOkCallback电话号码是:{}",
                    "TaoTaiDuiHuanMsgBox::menuOkCallback 电话号码不符合规则,有其他字符",
                    "TaoTaiDuiHuanMsgBox::menuOkCallback 电话号码不符合规则，长度不为11"}))
    return;

  GlobalData& global = *GlobalData::getGlobalData();
  global.matchPhone = number();
  if (_isSignUp) {
    Log::info("黑龙江比赛报名");
    CommonFunction::matchBaoMing(global.matchId, CommonFunction::kBaoMingWithPhone,
                                 NetUser::getMyNetUser()->getDBID(), global.matchPhone);
  } else {
    NetManager::getNetManager()->ConnectionToPlaza(enRegisterAndLoginStatus_MatchContact);
  }
  hide();
}

}  // namespace landlord
