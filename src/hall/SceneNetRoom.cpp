/*
 * Runs the room list screen, from the check for a hand to rejoin up to the move to the table. The
 * constructor builds the station list, prepares the wait overlay with the table's images and
 * schedules the rejoin check. From then on control arrives through keys, the frame update and
 * callbacks carrying a server's answer, which show or hide the overlay and the dialogs and, when
 * an entry fails, close the room connection. The reconnect flag, the sign-up state and the match
 * data sit in global objects, so one handler often depends on what another has set there.
 */
#include "hall/SceneNetRoom.h"

#include <charconv>
#include <optional>
#include <utility>

#include "account/panel/UserInfo.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/pay/PayManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "core/store/IndexedKeys.h"
#include "core/util/UseTimeLog.h"
#include "engine/Log.h"
#include "hall/LayerRoomNew.h"
#include "net/NetManager.h"
#include "shop/LayerActive.h"
#include "shop/LayerExchange.h"
#include "shop/LayerShopWithScene.h"
#include "shop/TaoTaiDuiHuanMsgBox.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/Modal.h"
#include "ui/dialogs/WaitLayer.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr Point kToastAt{640, 320};

// A higher depth lies over a lower one: the shop (7) covers the wait overlay (5) and the dialogs
// (5 and 6), and a toast (10) stays readable over the shop.
constexpr int kDepthList = 1;
constexpr int kDepthGiftCode = 3;
constexpr int kDepthExchange = 3;
constexpr int kDepthUserInfo = 4;
constexpr int kDepthWait = 5;
constexpr int kDepthQuestion = 5;
constexpr int kDepthTipBox = 6;
constexpr int kDepthShop = 7;
constexpr int kDepthToast = 10;

constexpr const char* kTableFiles[] = {"Image/gamedesk/deskback.jpg", "Image/animation/animation1.plist",
                                       "Image/cards/card.plist", "Image/cards/card1.plist"};

constexpr float kReconnectCheckSeconds = 0.1f;
constexpr int kReenterMinutes = 2;
constexpr std::string_view kRefreshTimer = "DelayRefreshBean";
// Twenty refreshes at five-second steps keep the bean count under watch for about 100 seconds
// after a payment.
constexpr float kRefreshSeconds = 5;
constexpr int kRefreshes = 20;
constexpr int kPayToastSeconds = 3;

constexpr int kKnockoutPromptId = 37;
constexpr int kConfirmButton = 0, kCancelButton = 1;

GlobalData& global() {
  return *GlobalData::getGlobalData();
}

NetManager& net() {
  return *NetManager::getNetManager();
}

int32_t myDBID() {
  return NetUser::getMyNetUser()->getDBID();
}

/// The number behind "MID:" in a server's text.
std::optional<int32_t> matchIdIn(std::string_view text) {
  constexpr std::string_view kMark = "MID:";
  const size_t mark = text.find(kMark);
  if (mark == text.npos) return std::nullopt;
  // With nothing but spaces behind the mark the search gives npos; the clamp to the text's size
  // turns that into an empty range, which from_chars rejects.
  const size_t digits = std::min(text.find_first_not_of(' ', mark + kMark.size()), text.size());
  int32_t id = 0;
  const auto result = std::from_chars(text.data() + digits, text.data() + text.size(), id);
  // "MID: 42 ok" gives 42, since parsing stops at the first non-digit. A number too large for
  // int32_t sets an error and, like a negative one, yields nothing.
  return result.ec == std::errc() && id >= 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

Ref<Scene> SceneNetRoom::scene() {
  return makeScreenScene<SceneNetRoom>(UI_Room);
}

SceneNetRoom::SceneNetRoom()
    : HallScreen({.wait = kDepthWait,
                  .question = kDepthQuestion,
                  .tipBox = kDepthTipBox,
                  .userInfo = kDepthUserInfo,
                  .toast = kDepthToast},
                 ptp(kToastAt)),
      layerActive(*this, kDepthGiftCode),
      layerExchange(*this, kDepthExchange),
      layerShop(*this, kDepthShop) {
  // The exchange clears the flag while reading it, so one request starts the music once and not
  // again for the next room list.
  if (std::exchange(Navigation::IsGlobalInvokeFromSceneNetRoom, false)) playHallMusic();
  layerRoomNew = addChild(LayerRoomNew::create(*this), kDepthList);
  // The overlay is told early which scene follows it. onNetSitDown then only has to report that
  // the entry is finished.
  waitLayer->begin(Navigation::factory(UI_Game));
  for (const char* file : kTableFiles) waitLayer->addImage(file);
  // The check runs from a timer, so it finds the list and the overlay already built.
  scheduleOnce("returnToCutOffHand", kReconnectCheckSeconds, [this] { returnToCutOffHand(); });
}

// The delegate is pointed at this screen before the connection is opened, so that the answer finds
// its receiver.
void SceneNetRoom::onEnter() {
  MessageDelegate::getMessageDelegate()->setScene(this, UI_Room);
  if (!Match::getMatch()->rewardPending) return;
  Log::info("SceneNetRoom::onEnter如果在淘汰赛，获取了奖励，会退出来，发送奖励奖励的命令 ");
  net().ConnectionToPlaza(enRegisterAndLoginStatus_QueryRubyMatchDuiHuan);
}

// Abandons an entry that is still under way. If the overlay is hidden or the delegate already
// stands at the table, the connection is left alone, because the table goes on with it.
void SceneNetRoom::onExit() {
  // The shop, which a payment's result opens above the overlay, can lead away in the middle of an entry.
  // The seat may still come within that frame, and the table then follows after all.
  if (!waitLayer.isVisible() || MessageDelegate::getMessageDelegate()->getStatus() == UI_Game) return;
  net().closeEncTcpRoom();
  net().clearRoomLogin();
}

void SceneNetRoom::update(float seconds) {
  HallScreen::update(seconds);
  // Once the window has run out, sit-down answers and status broadcasts count as those of an
  // ordinary entry again.
  if (global().isReconnect && global().reconnectWindow.isTimeOut(true)) global().isReconnect = false;
  // An answer that comes this late is left for the next room list.
  if (!isReplaced()) actOnSignUp();
}

// The screens and dialogs that it opens.

LayerActive* SceneNetRoom::getLayerActive() {
  return layerActive.get([this] {
    return LayerActive::create([this] {
      layerRoomNew->reset();
      layerRoomNew->show();
    });
  });
}

LayerExchange* SceneNetRoom::getLayerExchange() {
  return layerExchange.get([this] {
    Ref<LayerExchange> exchange = LayerExchange::create();
    // An exchange changes what the list displays, so the list is rebuilt from the page's own
    // callback.
    exchange->onExchanged = [this] { layerRoomNew->reset(); };
    return exchange;
  });
}

LayerShopWithScene* SceneNetRoom::getLayerShopWithScene() {
  return layerShop.get();
}

bool SceneNetRoom::isListCovered() const {
  return isReplaced() || layerActive.isVisible() || layerShop.isVisible() || topModal(*this);
}

void SceneNetRoom::showLayerPersonalInformation() {
  Navigation::goTo(UI_PersonalInfo);
}

void SceneNetRoom::showLayerShopWithScene() {
  layerShop->show();
}

void SceneNetRoom::showLayerExchange() {
  getLayerExchange()->show();
}

// Gives the account panel its ways back into this screen: closing it refreshes the list, and its
// shop button opens the shop held here.
void SceneNetRoom::connect(UserInfo& panel) {
  panel.onClosed = [this] { layerRoomNew->reset(); };
  panel.openShop = [this] { showLayerShopWithScene(); };
}

// Keys.

void SceneNetRoom::keyEnterClicked() {
  if (layerShop.isVisible()) return;
  // The test for a null `top` matters: with no modal open and no tip box made yet, both pointers
  // would be null and compare equal.
  const Node* top = topModal(*this);
  // The match's question is answered by touch alone.
  if (top && top == msgBoxTip.peek())
    msgBoxTip->hide();
  else if (!isListCovered() && layerRoomNew->isVisible())
    layerRoomNew->keyEnterClicked();
  else
    return;
  // A dialog that this key has opened or uncovered must not act on it too.
  consumeKey();
}

void SceneNetRoom::keyArrowClicked(Key arrow) {
  if (!isListCovered() && layerRoomNew->isVisible()) layerRoomNew->keyArrowClicked(arrow);
}

void SceneNetRoom::keyBackClicked() {
  // Back peels off one layer for each press, and the order of the tests decides which. The menu is
  // reached only when none of them applies.
  if (isReplaced() || layerShop.isVisible()) return;
  if (layerExchange.isVisible()) return getLayerExchange()->ReturnClick();
  if (msgBoxYesOrNo.isVisible()) return msgBoxYesOrNo->hide();
  if (msgBoxTip.isVisible()) return msgBoxTip->hide();
  // An entry in progress can't be cancelled with Back; it ends by the server's answer or the
  // timeout.
  if (waitLayer.isVisible()) return;
  // Also a dialog that has hidden itself: it goes, and Back does nothing more.
  if (auto* phoneDialog = childByTag<Dialog>(TaoTaiDuiHuanMsgBox::kTag)) {
    phoneDialog->hide();
    return removeChild(phoneDialog);
  }
  Navigation::goTo(UI_Menu);
}

// The road to the table.

bool SceneNetRoom::IsNeedEnterRoomRightNow(TimeOfDay stored, TimeOfDay now) {
  constexpr int kHours = 24, kMinutes = 60;
  // Within one hour the minutes are compared directly: 10:15 against 10:17 gives 2 and passes,
  // 10:18 gives 3 and fails.
  if (stored.hour == now.hour) return now.minute - stored.minute <= kReenterMinutes;
  // Covers a change of hour, midnight included. For 23:59 stored and 0:01 now, (0 + 23) % 24 is 23
  // and 1 + 60 - 59 is 2, so the hand may be rejoined; from 23:58 it would be 3 and too late.
  return stored.hour == (now.hour + kHours - 1) % kHours &&
         now.minute + kMinutes - stored.minute <= kReenterMinutes;
}

void SceneNetRoom::returnToCutOffHand() {
  // The room server gave the chair to another copy of the game: the hand goes on there, not cut off here.
  if (const auto notice = MessageDelegate::getMessageDelegate()->takeRoomClosedNotice()) {
    // Zero means that no room is stored. Without this reset the next room list would try to rejoin
    // the hand that now runs elsewhere.
    setIntValueByKeyAndIndex("lastenterip", 0, 0);
    setIntValueByKeyAndIndex("lastenterport", 0, 0);
    Match::getMatch()->isMatchTime = false;
    waitLayer->hide();
    return msgBoxTip->show(*notice);
  }
  const auto stored = [](std::string_view key) { return getIntValueByKeyAndIndex(key, 0, 0); };
  const int address = stored("lastenterip");
  const int port = stored("lastenterport");
  // Both values default to 0, so a first start ends here. The screen may also have been left
  // during the short delay before this check.
  if (address == 0 || port == 0 || isReplaced()) return;
  if (IsNeedEnterRoomRightNow({stored("lasthour"), stored("lastminute")},
                              {CommonFunction::GetCurTimeHour(), CommonFunction::GetCurTimeMin()}))
    RoomManager::getRoomManager()->enterReconnectRoom(address, port);
}

void SceneNetRoom::onEnterRoomBigThenMaxGold() {
  Log::info("SceneNetRoom::onEnterRoomBigThenMaxGold");
  getTipItem()->show("您的金豆数量已超过本服务器上限,请进入更高级房间。", kShortToast, 1, 1,
                     /*highlight=*/false, /*fit=*/true);
}

void SceneNetRoom::onNetUserBuyGoldTip() {
  global().beansTooLow = true;
  getTipItem()->show("您的金豆余额不足,请进入低倍场。", kShortToast);
}

void SceneNetRoom::onNetSitDown(const tagANS_SITDOWN& answer) {
  // During a reconnect it is onNetUserStatus that leads to the table, so the seat's answer must
  // not finish the overlay as well.
  if (global().isReconnect) return Log::info("SceneNetRoom::onNetSitDown 断线续玩，直接返回");
  if (answer.cbResult != 0) {
    UseTimeLog::start("切换游戏界面");
    // A nonzero result means seated. The overlay now brings up the table, so no navigation is
    // started here.
    waitLayer->setFinish();
    return;
  }
  Log::info("坐下失败,主动关闭服务器连接");
  // A refused seat ends the entry: the list is uncovered and the connection closed, which leaves
  // the player free to choose another station.
  waitLayer->hide();
  net().closeEncTcpRoom();
}

void SceneNetRoom::onNetGameDisConnection() {
  Log::info("SceneNetRoom::onNetGameDisConnection");
  HallScreen::onNetGameDisConnection();
}

// Takes the player back to a running hand. Broadcasts about other players are dropped, and the
// player's own counts only if it says "playing" or a reconnect is under way.
void SceneNetRoom::onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status) {
  if (status.dwUserDBID != myDBID() || (status.cbStatus != wire::kUserPlaying && !global().isReconnect))
    return;
  waitLayer->hide();
  Navigation::goTo(UI_Game);
  // The window goes on from the drop that opened it; a broadcast does not lengthen it.
  global().isReconnect = true;
}

void SceneNetRoom::onRoomConnectTimeOut() {
  waitLayer->hide();
  // In a knock-out match only the overlay goes; the connection stays open and no failure is shown.
  if (Match::getMatch()->getMatchType() == enStationMatchType::Knockout) return;
  // Else a late logon would seat the player with no table on the screen.
  net().closeEncTcpRoom();
  layerRoomNew->getTipItem()->show(kConnectionFailed, kShortToast);
}

void SceneNetRoom::onEnterRoomBigThenMaxGoldCallBack() {
  net().closeEncTcpRoom();
  msgBoxYesOrNo->hide();
  const RoomManager* rooms = RoomManager::getRoomManager();
  // With a single station in the area, quick enter could only pick the same one again, so it is
  // tried just when there is a choice.
  if (rooms->getStationEx(rooms->area).size() > 1) layerRoomNew->quickEnterClick();
}

// Matches.

void SceneNetRoom::onMsgBox_Req(const CMD_CM_MsgBox_Req& request, const std::string& text) {
  Log::info("SceneNetRoom::onMsgBox_Req box {}", +request.dwBoxID);
  // Other prompt ids are ignored here and get no answer from this screen.
  if (request.dwBoxID != kKnockoutPromptId) return;
  msgBoxYesOrNo->create(
      text, [this] { menuMatchTaoTaiCallback(); }, [this] { menuMatchTaoTaiCancelCallback(); });
}

void SceneNetRoom::menuMatchTaoTaiCallback() {
  answerMatchPrompt(kConfirmButton);
}

void SceneNetRoom::menuMatchTaoTaiCancelCallback() {
  answerMatchPrompt(kCancelButton);
}

// Both answers end here. The ids are read from the global record and not from the request passed
// to onMsgBox_Req, so that record must still hold this prompt when a button is pressed.
void SceneNetRoom::answerMatchPrompt(int button) {
  net().sendMsgBoxRet(global().msgBox.dwBoxID, global().msgBox.dwParam, button);
  msgBoxYesOrNo->hide();
}

void SceneNetRoom::onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message, const std::string& text) {
  Log::info("SceneNetRoom::onCMD_CM_SPC_SysMsg type {}, dwReserved1 = {}", +message.dwMsgID,
            message.dwReserved1);
  // The one system message handled here says that the match isn't running. It ends the entry in
  // full: match flag, connection and overlay, and then the reason is shown.
  if (message.dwMsgID != SYSMSGTYPE_NOT_MATCHTIME) return;
  Match::getMatch()->isMatchTime = false;
  net().closeEncTcpRoom();
  waitLayer->hide();
  msgBoxTip->show(text);
}

void SceneNetRoom::onNetRevCMsg(const std::string& text) {
  // A text that names a match also starts a sign-up for it, first without a phone number. The text
  // itself is shown in either case.
  if (const auto id = matchIdIn(text)) {
    global().matchId = *id;
    CommonFunction::matchBaoMing(*id, CommonFunction::kBaoMingWithoutPhone, myDBID(), {});
    net().clearRoomLogin();
  }
  showFittedToast(text, kLongToast);
}

void SceneNetRoom::actOnSignUp() {
  // Reading the state also resets it to None. As update calls this in every frame, a result left
  // in place would open its dialog or enter the room again and again.
  switch (std::exchange(global().signUpState, SignUpState::None)) {
    case SignUpState::None: break;
    case SignUpState::SignedUp: RoomManager::getRoomManager()->enterReconnectRoom(); break;
    case SignUpState::NeedsPhone: TaoTaiDuiHuanMsgBox::showSignUp(*this, global().signUpMessage); break;
    case SignUpState::Failed: showFittedToast(global().signUpMessage, kLongToast); break;
  }
}

void SceneNetRoom::onMatchBaoMingRet(const CMD_GP_MatchUserApply& result) {
  Log::info("SceneNetRoom::onMatchBaoMingRet dwMatchID = {}, lRoundID = {}", +result.dwMatchID,
            +result.lRoundID);
  getTipItem()->show(CommonFunction::GB2312ToUTF8(result.szMsg), kLongToast);
}

void SceneNetRoom::onMatchContactDuiHuanRet(const std::string& text) {
  Log::info("SceneNetRoom::onMatchContactDuiHuanRet填写联系方式，兑奖返回, strMsg= {}", text);
  if (!text.empty()) msgBoxTip->show(text);
}

void SceneNetRoom::onTipRubyNotEnough(const std::string& text) {
  // Confirming only writes to the log; the dialog serves as a notice.
  msgBoxYesOrNo->create(text, [] { Log::info("SceneNetRoom the tip was confirmed"); });
}

void SceneNetRoom::onTipBaoMing(const std::string& text) {
  onTipRubyNotEnough(text);
}

// Payments and the account.

void SceneNetRoom::menuBuyGoldCallback() {
  // The amount comes from the station chosen last, so chosenStation must be set before this is
  // called.
  PayManager::getPayManager()->payUnlessWaiting(
      RoomManager::getRoomManager()->chosenStation.tipRechargeYuan(), PayType::Beans);
  msgBoxYesOrNo->hide();
}

void SceneNetRoom::onPayRet(const PayReq& request) {
  // Any payment result restarts the count, so a refresh timer that is still running gets a full
  // set of rounds again.
  refreshCount = 0;
  PayManager::book(request);
  // peek leaves a panel that was never opened unmade; only an existing one has figures to redraw.
  if (UserInfo* panel = userInfo.peek()) panel->reset();
  // Going through layerShop creates the shop if need be, so a result can bring it up over whatever
  // is showing.
  if (request.state == PayState::Failed) layerShop->tipItem()->show("充值失败", kPayToastSeconds);
  // The refreshes ask for beans alone, so a purchase of rubies ends here, as does a payment that
  // has not succeeded.
  if (request.state != PayState::Succeeded || request.type == PayType::Rubies) return;
  layerShop->tipItem()->show("充值成功,金豆将会在30秒内到账", kPayToastSeconds);
  schedule(kRefreshTimer, kRefreshSeconds, [this] { DelayRefreshBean(); });
}

// One round asks the server for the balance and redraws the list at once. An answer that arrives
// later shows at the latest with the next round's redraw.
void SceneNetRoom::DelayRefreshBean() {
  net().sendRefreshBeanCmd(myDBID());
  layerRoomNew->reset();
  if (++refreshCount >= kRefreshes) unschedule(kRefreshTimer);
}

void SceneNetRoom::onUserRegisterRet(bool /*succeeded*/, const std::string& text) {
  layerRoomNew->getTipItem()->show(text, kShortToast);
}

void SceneNetRoom::onMemberRet(enMemberReqStatus status) {
  Log::info("SceneNetRoom::onMemberRet memberReqStatus= {}", static_cast<int>(status));
}

void SceneNetRoom::onChangeInfo(bool /*succeeded*/, const std::string& text) {
  Log::info("SceneNetRoom::onChangeInfo 修改用户信息结果：{}", text);
  if (UserInfo* panel = userInfo.peek()) panel->onChangeInfo(text);
}

}  // namespace landlord
