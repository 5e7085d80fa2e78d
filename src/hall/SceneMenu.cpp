/*
 * Runs the hall as a set of keys and network answers around one pointing hand, whose place in
 * `focusIndex` decides what Enter does. The constructor builds the picture, arms the gift timer
 * and, for the first hall of the process, logs in under the wait overlay; the server's answer then
 * finishes that wait and fills the labels. A half-second timer retries the daily gift until its
 * data is there and the member notice is out of the way. `vipPending` ties these together: while
 * it is set, the notice owns Enter, the arrows do nothing and the gift waits.
 */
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
/// Where the notice's picture draws the key that Enter answers, from the picture's bottom-left corner.
constexpr Rect kVipKeyInTips{100, 30, 200, 64};
constexpr int kPlayerFontSize = 15, kVersionFontSize = 12;

struct FocusMove {
  enCursor from;
  Key arrow;
  enCursor to;
};
// Pairs that are not listed leave the hand where it is: Up moves it from Start to Head, and a
// second Up does nothing. The gift's place has no entry, so no arrow leads away from it.
constexpr FocusMove kFocusMoves[] = {{enCursor::Start, Key::Up, enCursor::Head},
                                     {enCursor::Head, Key::Down, enCursor::Start},
                                     {enCursor::ExitConfirm, Key::Left, enCursor::ExitCancel},
                                     {enCursor::ExitCancel, Key::Right, enCursor::ExitConfirm}};

// Higher numbers lie in front. The question box at 6 must stay above the wait overlay at 4,
// because `isWaiting` lets keys through when both are up. The member notice and its hand, at 9 and
// 10, cover everything else here.
constexpr int kDepthInfo = 1;
constexpr int kDepthFurniture = 2;
constexpr int kDepthWait = 4;
constexpr int kDepthSettings = 4;
constexpr int kDepthDialog = 5;
constexpr int kDepthBox = 6;
constexpr int kDepthToast = 8;
constexpr int kDepthCursor = 8;
constexpr int kDepthVipTips = 9;
constexpr int kDepthVipCursor = 10;

constexpr int kStartFrames = 6;
constexpr std::string_view kGiftTimer = "DelayShowLoginSend";
constexpr float kGiftTimerSeconds = 0.5f;
constexpr int kGiftMessageAloneSeconds = 10, kGiftMessageWithDialogSeconds = 6;
constexpr float kGiftMessageScaleX = 2;
constexpr char kVipTipsKey[] = "UD_VIP_TIPS";
constexpr int kVipTipsUnseen = -1, kVipTipsSeen = 1;

/// Outlives every hall: one that is built again does not log in again.
bool hallLoginStarted = false;

// A store without the mark answers -1, which counts as unseen. `showVipNotice` writes 1, so from
// then on this is false, even while the notice is still on the screen.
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
      cursor(addChild(HandSprite::create(), kDepthCursor)),
      layerLoginSend(*this, kDepthDialog),
      layerLogin(*this, kDepthDialog),
      layerSet(*this, kDepthSettings) {
  // The order matters from here: `refresh` writes to the labels and the head that `addFurniture`
  // creates. The login comes last, when the hall it covers is complete.
  registerWithTouchDispatcher();
  addFurniture();
  refresh();
  setSMenuCursor(enCursor::Start);
  armGiftTimer();
  // `exchange` returns the old value while setting the flag, so the first hall reads false and
  // logs in, and a later one reads true and skips it.
  if (!std::exchange(hallLoginStarted, true)) login();
}

void SceneMenu::registerWithTouchDispatcher() {
  // Every touch that no menu takes ends here, and does nothing.
  registerTouches(0, true);
}

void SceneMenu::addFurniture() {
  const auto addText = [this](std::string_view text, int size, Color color, Point at) {
    return addChild(Label::create(text, kTextFont, GetValueByDev(size), color), ptp(at), kDepthFurniture);
  };
  addChild(makeBackdrop("Image/background/BackGround.png"));
  // As wide as the window makes the spaces between the head and the labels that lie on it.
  addChild(Sprite::create("BackGround_Info.png"), ptp(kInfoAt), kDepthInfo)->setScaleX(changeDX(1));
  addChild(Sprite::create("BackGround_logo.png"), ptp(kLogoAt), kDepthFurniture);
  // The head stays still: no blinking in the hall.
  headAnimation = addChild(HeadAnimation::create(), ptp(kHeadAt), kDepthFurniture);
  // The button's click and Enter on Start share one callback; the click sound for Enter is played
  // in `keyEnterClicked`.
  startButton = addChild(AnimationButton::create("mm_btnqlogin0.png", "mm_btnqlogin0.png", "mm_btnqlogin",
                                                 kStartFrames, [this] { menuStartGameButtonCallback(); }),
                         ptp(kStartAt), kDepthFurniture);
  nameLabel = addText({}, kPlayerFontSize, kWhite, kNameAt);
  beanLabel = addText({}, kPlayerFontSize, kWhite, kBeansAt);
  addText(CommonFunction::getVersionName(), kVersionFontSize, kBrownText, kVersionAt);
}

void SceneMenu::onEnter() {
  playHallMusic();
}

LayerLoginSend* SceneMenu::getLayerLoginSend() {
  return layerLoginSend.get([this] { return LayerLoginSend::create(*this); });
}

LayerSet* SceneMenu::getLayerSet() {
  return layerSet.get();
}

void SceneMenu::connect(UserInfo& panel) {
  panel.onClosed = [this] { switchButton(true); };
}

// The enum's value is the index into `focusPoints`, so the two must keep the same order:
// ExitCancel is 4 and lands on {522, 496}. A new place needs a new point as well.
void SceneMenu::setSMenuCursor(enCursor target) {
  focusIndex = target;
  cursor->setPosition(ptp(focusPoints[static_cast<int>(target)]));
  // The member notice takes Enter first, and has its own hand.
  cursor->setVisible(!vipPending);
}

void SceneMenu::switchButton(bool on) {
  startButton->setVisible(on);
  headAnimation->setVisible(on);
}

void SceneMenu::refresh() {
  NetUser& me = *NetUser::getMyNetUser();
  nameLabel->setString(me.getName());
  beanLabel->setString(me.getBeanStr());
  headAnimation->create(CommonFunction::getPhoneHeadIndex(me.getFaceID()), 0);
}

// An empty `nextScene` leaves the player in the hall after the wait. The overlay is ended from
// elsewhere: `onNetGetUserAddOnInfo` finishes it, and `onPlazaConnectTimeOut` hides it.
void SceneMenu::login(Navigation::SceneFactory nextScene) {
  NetManager::getNetManager()->login();
  // The login's own time-out tells the player; the overlay's limit ends the wait in silence.
  waitLayer->begin(std::move(nextScene));
  waitLayer->show();
}

// Buttons.

void SceneMenu::menuStartGameButtonCallback() {
  NetManager* net = NetManager::getNetManager();
  // A connection alone is not enough: without the hall's data the player also goes through a new
  // login. The room list is then handed to the overlay as its next screen, instead of being opened
  // here.
  if (!net->isConnectToPlazaSucceed() || !net->hasHallData()) return login(Navigation::factory(UI_Room));
  if (layerLoginSend.isVisible()) getLayerLoginSend()->hide();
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
    waitLayer->begin();
    waitLayer->show();
  };
  layerLogin.get([&] { return LayerLogin::create(*this, awaitAnswer); })->Show();
  // The hand lies above the dialogs, where it would cover a saved account.
  schedule("hideHandUnderDialog", 0, [this] { cursor->setOpacity(openAccountDialog() ? 0 : kOpaque); });
}

void SceneMenu::onConfirm(NetMessageType messageType) {
  if (messageType == kFatalNetMessage) menuCloseCallback();
}

void SceneMenu::menuNoticeButtonCallback() {
  GlobalData& global = *GlobalData::getGlobalData();
  msgBoxTip->show(global.notice);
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
  return waitLayer.isVisible() && !msgBoxYesOrNo.isVisible();
}

Dialog* SceneMenu::openAccountDialog() const {
  // The cast gives null both when no modal is open and when the one in front is of another kind,
  // so callers need a single test.
  return dynamic_cast<AccountDialog*>(topModal(*this));
}

// The order of the tests sets who gets the key: a wait or the settings swallow it, then the member
// notice takes it, then an account dialog swallows it, and only then does the hand's place count.
// An exit question above the wait overlay can still be answered, since `isWaiting` is false then.
void SceneMenu::keyEnterClicked() {
  if (isWaiting() || isReplaced() || layerSet.isVisible()) return;
  if (vipPending) return dismissVipNotice();
  if (openAccountDialog()) return;
  switch (focusIndex) {
    case enCursor::Start:
      playClick();
      menuStartGameButtonCallback();
      break;
    case enCursor::Head: Navigation::goTo(UI_PersonalInfo); break;
    case enCursor::GetGift:
      playClick();
      getLayerLoginSend()->menuGetSendCallback();
      // Moves the hand off the gift at once, so that the next Enter does not claim again.
      setSMenuCursor(enCursor::Start);
      break;
    case enCursor::ExitConfirm: menuCloseCallback(); break;
    case enCursor::ExitCancel: msgBoxYesOrNo->menuCancelCallback(); break;
    case enCursor::OffScreen: break;
  }
}

void SceneMenu::keyArrowClicked(Key arrow) {
  if (isWaiting() || openAccountDialog() || vipPending || layerSet.isVisible()) return;
  for (const FocusMove& move : kFocusMoves)
    if (move.from == focusIndex && move.arrow == arrow) return setSMenuCursor(move.to);
}

// Closes one thing for each press, in the order gift, settings, account dialog; the exit question
// comes only when none of them is open. The hand goes to Start first because `askBeforeExit` moves
// it on to the confirm button, and a later reset would undo that.
void SceneMenu::keyBackClicked() {
  setSMenuCursor(enCursor::Start);
  if (layerLoginSend.isVisible()) return getLayerLoginSend()->hide();
  if (layerSet.isVisible()) return layerSet->hide();
  if (Dialog* dialog = openAccountDialog()) return dialog->hide();
  askBeforeExit();
}

void SceneMenu::askBeforeExit() {
  msgBoxYesOrNo->create(
      "我们期待您的再次光临！\n确认要退出吗？", [this] { menuCloseCallback(); },
      [this] { setSMenuCursor(enCursor::Start); });
  // Confirm is chosen beforehand, so Back followed by Enter ends the program. Left takes the hand
  // from x 842 to the cancel button at x 522.
  setSMenuCursor(enCursor::ExitConfirm);
}

// The hall server's answers.

void SceneMenu::onNetGetUserAddOnInfo() {
  refresh();
  if (waitLayer.isVisible()) waitLayer->setFinish();
  // Safe to reach twice: showing the notice stores its mark, so a second answer from the server
  // adds no second notice.
  if (isVipNoticeDue()) showVipNotice();
}

void SceneMenu::onPlazaConnectTimeOut() {
  waitLayer->hide();
  getTipItem()->show(kConnectionFailed, kLongToast);
}

void SceneMenu::onNetRevCMsg(const std::string& text) {
  showFittedToast(text, kLongToast);
}

void SceneMenu::onChangeInfo(bool /*succeeded*/, const std::string& text) {
  Log::info("SceneMenu::onChangeInfo 修改用户信息结果：{}", text);
  getUserInfo()->onChangeInfo(text);
  // The panel's toast is hidden with it.
  if (!userInfo.isVisible()) getTipItem()->show(text, kShortToast);
  refresh();
}

// One channel's notice to its members.

void SceneMenu::showVipNotice() {
  // The mark is stored on showing, not on dismissing. Between the two, only `vipPending` tells the
  // rest of the hall that the notice is still open.
  vipPending = true;
  setIntValueByKeyAndIndex(kVipTipsKey, 0, kVipTipsSeen);
  vipTips = addChild(Sprite::create("VIPTips.png"), ptp(kVipTipsAt), kDepthVipTips);
  // Enter answers the notice, so its hand stands on the notice's own key, and the hall's hand waits.
  Node* key = vipTips->addChild(Node::create(), {kVipKeyInTips.x, kVipKeyInTips.y});
  key->setContentSize({kVipKeyInTips.width, kVipKeyInTips.height});
  HandSprite* hand = addChild(HandSprite::create(), kDepthVipCursor);
  hand->pointAt(*key);
  vipCursor = hand;
  cursor->setVisible(false);
}

void SceneMenu::dismissVipNotice() {
  playClick();
  vipCursor->setVisible(false);
  vipTips->setVisible(false);
  // Lets the arrows and the hall's own Enter work again, and lets the gift timer, if it is still
  // retrying, open its dialog on its next turn.
  vipPending = false;
  cursor->setVisible(true);
  CommonFunction::PeltoSendData_7038();
}

// The daily gift.

void SceneMenu::armGiftTimer() {
  scheduleOnce(kGiftTimer, kGiftTimerSeconds, [this] { DelayShowLoginSend(); });
}

void SceneMenu::DelayShowLoginSend() {
  Log::debug("SceneMenu::DelayShowLoginSend 1");
  // `onGiftGold` also calls this directly, while the timer may still be pending. Dropping the
  // timer first keeps one retry at most.
  unschedule(kGiftTimer);
  GlobalData& global = *GlobalData::getGlobalData();
  if (global.sendGoldNothingToClaim) return showGiftMessage(kGiftMessageAloneSeconds);
  // These exits do not arm the timer again, so the retries end here; waiting for the notice or for
  // the data does arm it.
  if (global.sendGoldDialogShown || isReplaced()) return;
  Log::debug("pData->dwSendCount[0]={}", global.dwSendCount[0]);

  // The dialog takes the focus, so it waits for the member notice, which wants the next Enter.
  const bool ladderKnown = global.dwSendCount[0] != 0 || global.dwSendCount[1] != 0;
  // Both tests are needed: the first holds the gift back before the notice appears, the second
  // from its appearance until Enter.
  if (isVipNoticeDue() || vipPending || !ladderKnown) return armGiftTimer();

  getLayerLoginSend()->SetSendInfo(global.dwSendCount, global.sendGoldDays, global.sendGoldGranted, false);
  getLayerLoginSend()->Show();
  global.sendGoldDialogShown = true;
  // Cleared after `SetSendInfo` has been given the amount; clearing it earlier would hand the
  // dialog a zero.
  global.sendGoldGranted = 0;
  showGiftMessage(kGiftMessageWithDialogSeconds);
  Log::debug("SceneMenu::DelayShowLoginSend 2");
}

void SceneMenu::showGiftMessage(int seconds) {
  // A reference, so that zeroing the count below changes the shared record and a later call
  // returns at the check. The text arrives in GB2312 and has to be converted before it is shown.
  CMD_GP_Logon_SendGoldInfo_V1& record = GlobalData::getGlobalData()->_CMD_GP_Logon_SendGoldInfo_V1;
  if (record.lMsgCount <= 0) return;
  getTipItem()->show(CommonFunction::GB2312ToUTF8(record.szMsg), seconds, kGiftMessageScaleX);
  record.lMsgCount = 0;
}

void SceneMenu::onGiftGold() {
  Log::debug("SceneMenu::onGiftGold 1");
  // An open dialog is left as it is; otherwise the gift is tried at once, without waiting out the
  // half second.
  if (!layerLoginSend.isVisible()) DelayShowLoginSend();
  Log::debug("SceneMenu::onGiftGold 2");
}

void SceneMenu::onCloseLoadingPage(bool goToTable) {
  Log::info("SceneMenu::onCloseLoadingPage {}", goToTable);
  HallScreen::onCloseLoadingPage(goToTable);
}

void SceneMenu::onNetGameDisConnection() {
  Log::info("SceneMenu::onNetGameDisConnection");
  HallScreen::onNetGameDisConnection();
}

void SceneMenu::onSendGoldRet() {
  const GlobalData& global = *GlobalData::getGlobalData();
  // Passes true where the first offer passes false, so the dialog is told that nothing is left to
  // claim before it shows the claimed state. The hall's labels are then drawn again from the own
  // player.
  getLayerLoginSend()->SetSendInfo(global.dwSendCount, global.sendGoldDays, global.sendGoldGranted, true);
  getLayerLoginSend()->showClaimed();
  refresh();
}

}  // namespace landlord
