#include "shop/TaoTaiDuiHuanMsgBox.h"

#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "shop/PhoneNumber.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr Size kFrameSize{739, 576};
constexpr Point kTrophyAt{640, 160};
constexpr Size kTextBox{620, 170};
constexpr Point kTextAt{640, 315};
constexpr Point kToastAt{640, 320};
constexpr Point kFieldAt{640, 440};
constexpr Point kConfirmAt{640, 540};
constexpr Color kTextColor{164, 126, 52};
constexpr float kFontSize = CommonFunction::GetValueByDev(12);
constexpr float kInputScale = 1.5f;
constexpr float kFieldWidth = 303;
constexpr int kMaxCharacters = 31;

constexpr int kDepthField = 3, kDepthToast = 10, kDepthOnScreen = 100;
constexpr int kTouchPriority = -132;

}  // namespace

Ref<TaoTaiDuiHuanMsgBox> TaoTaiDuiHuanMsgBox::create() {
  return make<TaoTaiDuiHuanMsgBox>();
}

TaoTaiDuiHuanMsgBox::TaoTaiDuiHuanMsgBox() : LayerDlgBase(changeDX(kFrameSize.width), kFrameSize.height) {
  SpriteFrameCache::loadSheet("Image/set/set.plist");
  _toast = addChild(TipItem::create(), ptp(kToastAt), kDepthToast);
  addImage("match_trophy.png", ptp(kTrophyAt));
  addLabel(sts(kTextBox.width, kTextBox.height), ptp(kTextAt), Align::Left, kTextFont, kFontSize, kTextColor);

  addButton("mm_bgelg.png", {}, [this] { _field->attachWithIME(); }, ptp(kFieldAt), kTagInput)->setScale(kInputScale);
  _field = addChild(
      BoundedTextField::textFieldWithMyPlaceHolder("输入手机号码", kTextFont, kFontSize, kMaxCharacters, kFieldWidth),
      ptp(kFieldAt), kDepthField);
  _field->setColor(kBrownText);
  addButton("confirm0.png", "confirm1.png", [this] { menuOkCallback(); }, ptp(kConfirmAt), kTagConfirm);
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
  _field->setVisible(false);
}

void TaoTaiDuiHuanMsgBox::hide() {
  _field->detachWithIME();
  LayerDlgBase::hide();
}

void TaoTaiDuiHuanMsgBox::menuOkCallback() {
  if (!_field->isVisible()) return hide();
  if (!checkPhoneNumber(_field->getString(), *_toast, "TaoTaiDuiHuanMsgBox::menuOkCallback")) return;

  GlobalData& global = *GlobalData::getGlobalData();
  global.matchPhone = _field->getString();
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
