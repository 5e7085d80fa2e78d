#include "hall/SceneMenu.h"

#include <utility>

#include "account/dialogs/LayerSet.h"
#include "account/login/LayerLogin.h"
#include "account/panel/UserInfo.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/store/IndexedKeys.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "hall/LayerLoginSend.h"
#include "net/NetManager.h"
#include "ui/Backdrop.h"
#include "ui/animation/HandSprite.h"
#include "ui/controls/AnimationButton.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/Modal.h"
#include "ui/dialogs/WaitLayer.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

constexpr Point kInfoAt{640, 360};
constexpr Point kLogoAt{646, 146};
constexpr Point kHeadAt{450, 346};
constexpr Point kNameAt{823, 318};
constexpr Point kBeansAt{816, 428};
constexpr Point kStartAt{640, 605};
constexpr Point kVersionAt{104, 582};
constexpr Point kVipTipsAt{476, 352};
constexpr int kPlayerFontSize = 15, kVersionFontSize = 12;
/// By `enCursor`.
constexpr Point kFocusPoints[] = {{666, 646}, {486, 432}, {678, 556}, {842, 496}, {522, 496}};

struct FocusMove {
  enCursor from;
  Key arrow;
  enCursor to;
};
constexpr FocusMove kFocusMoves[] = {{enCursor::Start, Key::Up, enCursor::Head},
                                     {enCursor::Head, Key::Down, enCursor::Start},
                                     {enCursor::ExitConfirm, Key::Left, enCursor::ExitCancel},
                                     {enCursor::ExitCancel, Key::Right, enCursor::ExitConfirm}};

constexpr int kDepthInfo = 1;
constexpr int kDepthFurniture = 2;
constexpr int kDepthWait = 4;
constexpr int kDepthSettings = 4;
constexpr int kDepthDialog = 5;
constexpr int kDepthBox = 6;
constexpr int kDepthToast = 8;
constexpr int kDepthCursor = 8;
constexpr int kDepthVipTips = 9;

constexpr int kStartFrames = 6;
constexpr std::string_view kGiftTimer = "DelayShowLoginSend";
constexpr float kGiftTimerSeconds = 0.5f;
constexpr int kGiftMessageAloneSeconds = 10, kGiftMessageWithDialogSeconds = 6;
constexpr float kGiftMessageScaleX = 2;
constexpr char kVipTipsKey[] = "UD_VIP_TIPS";
constexpr int kVipTipsUnseen = -1, kVipTipsSeen = 1;

/// Outlives every hall: one that is built again does not log in again.
bool hallLoginStarted = false;

bool isVipNoticeDue() {
  return CommonFunction::getChannel() == Channel::kVipNotice &&
         getIntValueByKeyAndIndex(kVipTipsKey, 0, kVipTipsUnseen) == kVipTipsUnseen;
}

void playClick() {
  GameSound::getGameSound()->playClick();
}

}  // namespace

Ref<Scene> SceneMenu::scene() {
  return makeScreenScene<SceneMenu>(UI_Menu);
}

SceneMenu::SceneMenu()
    : HallScreen({.wait = kDepthWait,
                  .question = kDepthBox,
                  .tipBox = kDepthBox,
                  .userInfo = kDepthBox,
                  .toast = kDepthToast},
                 winSize().centre()),
      _cursor(addChild(HandSprite::create(), kDepthCursor)),
      _layerLoginSend(*this, kDepthDialog),
      _layerLogin(*this, kDepthDialog),
      _layerSet(*this, kDepthSettings) {
  registerTouches(0, true);
  addFurniture();
  refresh();
  setSMenuCursor(enCursor::Start);
  armGiftTimer();
  if (!std::exchange(hallLoginStarted, true)) login();
}

void SceneMenu::addFurniture() {
  const auto addText = [this](std::string_view text, int size, Color color, Point at) {
    return addChild(Label::create(text, kTextFont, GetValueByDev(size), color), ptp(at), kDepthFurniture);
  };
  addChild(makeBackdrop("Image/background/BackGround.png"));
  // As wide as the window makes the spaces between the head and the labels that lie on it.
  addChild(Sprite::create("BackGround_Info.png"), ptp(kInfoAt), kDepthInfo)->setScaleX(changeDX(1));
  addChild(Sprite::create("BackGround_logo.png"), ptp(kLogoAt), kDepthFurniture);
  _headAnimation = addChild(HeadAnimation::create(), ptp(kHeadAt), kDepthFurniture);
  _startButton = addChild(AnimationButton::create("mm_btnqlogin0.png", "mm_btnqlogin0.png", "mm_btnqlogin",
                                                  kStartFrames, [this] { menuStartGameButtonCallback(); }),
                          ptp(kStartAt), kDepthFurniture);
  _nameLabel = addText({}, kPlayerFontSize, kWhite, kNameAt);
  _beanLabel = addText({}, kPlayerFontSize, kWhite, kBeansAt);
  addText(CommonFunction::getVersionName(), kVersionFontSize, kBrownText, kVersionAt);
}

void SceneMenu::onEnter() {
  playHallMusic();
}

LayerLoginSend* SceneMenu::getLayerLoginSend() {
  return _layerLoginSend.get([this] { return LayerLoginSend::create(*this); });
}

LayerSet* SceneMenu::getLayerSet() {
  return _layerSet.get();
}

void SceneMenu::connect(UserInfo& panel) {
  panel.onClosed = [this] { switchButton(true); };
}

void SceneMenu::setSMenuCursor(enCursor target) {
  _focus = target;
  _cursor->setPosition(ptp(kFocusPoints[static_cast<int>(target)]));
}

void SceneMenu::switchButton(bool on) {
  _startButton->setVisible(on);
  _headAnimation->setVisible(on);
}

void SceneMenu::refresh() {
  NetUser& me = *NetUser::getMyNetUser();
  _nameLabel->setString(me.getName());
  _beanLabel->setString(me.getBeanStr());
  _headAnimation->create(CommonFunction::getPhoneHeadIndex(me.getFaceID()), 0);
}

void SceneMenu::login(Navigation::SceneFactory nextScene) {
  NetManager::getNetManager()->login();
  _waitLayer->begin(std::move(nextScene), [this] { onPlazaConnectTimeOut(); });
  _waitLayer->show();
}

// Buttons.

void SceneMenu::menuStartGameButtonCallback() {
  NetManager* net = NetManager::getNetManager();
  if (!net->isConnectToPlazaSucceed() || !net->hasHallData()) return login(Navigation::factory(UI_Room));
  if (_layerLoginSend.isVisible()) getLayerLoginSend()->hide();
  Navigation::goTo(UI_Room);
  net->ConnectionToPlaza(enRegisterAndLoginStatus_QueryRubyMatchDuiHuan);
}

void SceneMenu::menuCloseCallback() {
  Director::get().end();
}

void SceneMenu::menuSetButtonCallback() {
  playClick();
  getLayerSet()->show();
}

void SceneMenu::menuChangeUserButtonCallback() {
  playClick();
  const auto awaitAnswer = [this] {
    _waitLayer->begin();
    _waitLayer->show();
  };
  _layerLogin.get([&] { return LayerLogin::create(*this, awaitAnswer); })->Show();
  // The hand lies above the dialogs, where it would cover a saved account.
  schedule("hideHandUnderDialog", 0, [this] { _cursor->setOpacity(openAccountDialog() ? 0 : kOpaque); });
}

void SceneMenu::onConfirm(int messageType) {
  constexpr int kFatalMessage = 15;
  if (messageType == kFatalMessage) menuCloseCallback();
}

void SceneMenu::menuNoticeButtonCallback() {
  GlobalData& global = *GlobalData::getGlobalData();
  _msgBoxTip->show(global.notice);
  global.noticeShown = true;
}

void SceneMenu::menuGiftButtonCallback() {
  GlobalData& global = *GlobalData::getGlobalData();
  global.sendGoldGranted = 0;
  getLayerLoginSend()->SetSendInfo(global.dwSendCount, global.sendGoldDays, 0, global.sendGoldNothingToClaim);
  getLayerLoginSend()->Show();
}

void SceneMenu::menuMoreGameButtonCallback() {
  playClick();
  CommonFunction::moreGame();
}

// Keys.

bool SceneMenu::isWaiting() const {
  return _waitLayer.isVisible() && !_msgBoxYesOrNo.isVisible();
}

Dialog* SceneMenu::openAccountDialog() const {
  return dynamic_cast<AccountDialog*>(topModal(*this));
}

void SceneMenu::keyEnterClicked() {
  if (isWaiting() || isReplaced() || _layerSet.isVisible()) return;
  if (_vipTips) return dismissVipNotice();
  if (_msgBoxTip.isVisible()) return _msgBoxTip->hide();
  if (openAccountDialog()) return;
  switch (_focus) {
    case enCursor::Start:
      playClick();
      menuStartGameButtonCallback();
      break;
    case enCursor::Head: Navigation::goTo(UI_PersonalInfo); break;
    case enCursor::GetGift:
      playClick();
      getLayerLoginSend()->menuGetSendCallback();
      setSMenuCursor(enCursor::Start);
      break;
    case enCursor::ExitConfirm: menuCloseCallback(); break;
    case enCursor::ExitCancel: _msgBoxYesOrNo->menuCancelCallback(); break;
  }
}

void SceneMenu::keyArrowClicked(Key arrow) {
  if (isWaiting() || openAccountDialog() || _vipTips || _layerSet.isVisible()) return;
  for (const FocusMove& move : kFocusMoves)
    if (move.from == _focus && move.arrow == arrow) return setSMenuCursor(move.to);
}

void SceneMenu::keyBackClicked() {
  setSMenuCursor(enCursor::Start);
  if (_layerLoginSend.isVisible()) return getLayerLoginSend()->hide();
  if (_layerSet.isVisible()) return _layerSet->hide();
  if (_msgBoxTip.isVisible()) return _msgBoxTip->hide();
  if (Dialog* dialog = openAccountDialog()) return dialog->hide();
  askBeforeExit();
}

void SceneMenu::askBeforeExit() {
  _msgBoxYesOrNo->create(
      "我们期待您的再次光临！\n确认要退出吗？", [this] { menuCloseCallback(); },
      [this] { setSMenuCursor(enCursor::Start); });
  setSMenuCursor(enCursor::ExitConfirm);
}

// The hall server's answers.

void SceneMenu::onNetGetUserAddOnInfo() {
  refresh();
  if (_waitLayer.isVisible()) _waitLayer->setFinish();
  if (isVipNoticeDue()) showVipNotice();
}

void SceneMenu::onPlazaConnectTimeOut() {
  _waitLayer->hide();
  getTipItem()->show(kConnectionFailed, kLongToast);
}

void SceneMenu::onNetRevCMsg(const std::string& text) {
  showFittedToast(text, kLongToast);
}

void SceneMenu::onChangeInfo(bool /*succeeded*/, const std::string& text) {
  Log::info("SceneMenu::onChangeInfo 修改用户信息结果：{}", text);
  getUserInfo()->onChangeInfo(text);
  // The panel's toast is hidden with it.
  if (!_userInfo.isVisible()) getTipItem()->show(text, kShortToast);
  refresh();
}

// One channel's notice to its members.

void SceneMenu::showVipNotice() {
  setIntValueByKeyAndIndex(kVipTipsKey, 0, kVipTipsSeen);
  _vipTips = addChild(Sprite::create("VIPTips.png"), ptp(kVipTipsAt), kDepthVipTips);
}

void SceneMenu::dismissVipNotice() {
  playClick();
  removeChild(std::exchange(_vipTips, nullptr));
  CommonFunction::PeltoSendData_7038();
}

// The daily gift.

void SceneMenu::armGiftTimer() {
  scheduleOnce(kGiftTimer, kGiftTimerSeconds, [this] { DelayShowLoginSend(); });
}

void SceneMenu::DelayShowLoginSend() {
  unschedule(kGiftTimer);
  GlobalData& global = *GlobalData::getGlobalData();
  if (global.sendGoldNothingToClaim) return showGiftMessage(kGiftMessageAloneSeconds);
  if (global.sendGoldDialogShown || isReplaced()) return;

  // The dialog takes the focus, so it waits for whatever else wants the next Enter.
  const bool ladderKnown = global.dwSendCount[0] != 0 || global.dwSendCount[1] != 0;
  if (!ladderKnown || isVipNoticeDue() || _vipTips || _msgBoxYesOrNo.isVisible()) return armGiftTimer();

  getLayerLoginSend()->SetSendInfo(global.dwSendCount, global.sendGoldDays, global.sendGoldGranted, false);
  getLayerLoginSend()->Show();
  global.sendGoldDialogShown = true;
  global.sendGoldGranted = 0;
  showGiftMessage(kGiftMessageWithDialogSeconds);
}

void SceneMenu::showGiftMessage(int seconds) {
  CMD_GP_Logon_SendGoldInfo_V1& record = GlobalData::getGlobalData()->sendGoldInfo;
  if (record.lMsgCount <= 0) return;
  getTipItem()->show(CommonFunction::GB2312ToUTF8(record.szMsg), seconds, kGiftMessageScaleX);
  record.lMsgCount = 0;
}

void SceneMenu::onGiftGold() {
  if (!_layerLoginSend.isVisible()) DelayShowLoginSend();
}

void SceneMenu::onSendGoldRet() {
  const GlobalData& global = *GlobalData::getGlobalData();
  getLayerLoginSend()->SetSendInfo(global.dwSendCount, global.sendGoldDays, global.sendGoldGranted, true);
  getLayerLoginSend()->showClaimed();
  refresh();
}

}  // namespace landlord
