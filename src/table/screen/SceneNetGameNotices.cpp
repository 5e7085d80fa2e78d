// What the table screen tells the player besides the hand: notices, matches, prizes and payments.
#include "core/BuildSettings.h"
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/pay/PayManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/TipPoints.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/notices/LayerMission.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/RankingBox.h"
#include "table/screen/SceneNetGame.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

namespace landlord {
namespace {

// The one box id that onMsgBox_Req() turns into a question; a request with another id is only
// logged.
constexpr int kRubyOfferBoxId = 37;
// Changes of this prop carry a running total and are taken out in onChangeMyProp() before the
// tests for box prizes.
constexpr int kAccumulatedWinsProp = 252;
constexpr int kNoticeSeconds = 5;
constexpr float kRefreshBeanSeconds = 5;
constexpr uint8_t kPrizeFreeBox = 1;

// Each text stays one line, as the log and the player read it.
// clang-format off
constexpr char kGiftBeansText[] =
    "您的金豆不足，系统已赠送金豆至您的账户，愿您玩得开心！\n（每人每天可获赠一次，更多金豆请到商城中获取。）";
// These two are followed by the service's telephone number.
constexpr char kRubyOfferText[] =
    "您的红宝石数量不足，本比赛需多于1颗红宝石。是否通过短信方式支付1元话费进行红宝石充值？确定后发短信即可获得10颗红宝石，返回不扣费。24小时客服电话：";
constexpr char kTooFewBeansText[] =
    "  尊敬的用户，系统赠送次数已达上限，您进入该房间的金豆数不足，请尝试其他房间或者明日再来。 24小时客服电话：";
constexpr char kLateRubyMessageLine[] =
    "SceneNetGame::onCMD_CM_SPC_SysMsg 消息比游戏界面后到达, Match::getMatch()->_matchRubyNotEnoughTip 不为空";
// clang-format on

}  // namespace

// The notices share one text box, so the order matters. In a knockout match the opening notice is
// shown first and the ruby check runs after it.
void SceneNetGame::showEntryNotices() {
  // Exchanging the flag for false shows the text once, even if the screen is entered again.
  if (std::exchange(GlobalData::getGlobalData()->giftBeansNotice, false)) showNotice(kGiftBeansText, {});

  Match* match = Match::getMatch();
  if (match->getMatchType() == enStationMatchType::Knockout) {
    if (!match->matchTimeText.empty())
      showNotice(std::exchange(match->matchTimeText, {}), [this] { menuMatchTaoTaiJieShaoCloseCallBack(); });
    // While the opening notice is up this call returns early and keeps the shortage for the
    // notice's close callback. Without a notice it makes the offer at once.
    checkMatchRubyEnough();
  }
  if (RoomManager::getRoomManager()->enterType == enEnterRoomType::Shake) showShakeTip();
}

// The callback is set on each call, even when it is empty, so that a notice does not keep the
// close action of the one before it.
void SceneNetGame::showNotice(const std::string& text, Callback onClosed) {
  LayerMsgBoxTip* box = getLayerMsgBoxTip();
  box->hide();  // A box that is showing would keep its old text.
  box->show(text);
  box->setCancelCallBack(std::move(onClosed));
}

void SceneNetGame::onNetRevCMsg(const std::string& text) {
  Log::info("SceneNetGame::onNetRevCMsg: msg = {} ", text);
}

void SceneNetGame::OnSubCMMB_SYS_MSG(const std::string& text) {
  Log::info("SceneNetGame::OnSubCMMB_SYS_MSG strMsg = {}", text);
}

void SceneNetGame::onTipMsg(const std::string& text, int seconds) {
  showTip(text, seconds, {}, true);
}

void SceneNetGame::onMsgBox_Req(const CMD_CM_MsgBox_Req& request, const std::string& text) {
  Log::info("SceneNetGame::onMsgBox_Req id= {}", +request.dwBoxID);
  if (request.dwBoxID == kRubyOfferBoxId) offerRubies(text);
}

void SceneNetGame::onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message, const std::string& text) {
  Log::info("SceneNetGame::onCMD_CM_SPC_SysMsg dwMsgID = {}", +message.dwMsgID);
  switch (message.dwMsgID) {
    // The text that came with the message is not used here. The check goes by Match's
    // rubyShortageText and does nothing when that is empty.
    case SYSMSGTYPE_RUBY_NOTENOUGH:
      if (!Match::getMatch()->rubyShortageText.empty()) Log::info("{}", kLateRubyMessageLine);
      return checkMatchRubyEnough();
    case SYSMSGTYPE_RANK_PRIZE: return showPrize(text);
    case SYSMSGTYPE_RANK_NO_PRIZE: return showNotice(text, [this] { menuMatchTaoTaiNoPriceCallback(); });
    case SYSMSGTYPE_MISSION: return showMissionText();
    default: return;
  }
}

// The message only signals that there is news; the text itself comes from GlobalData. The mission
// box takes it only if it was requested, and the result panel refreshes its own copy if it is on
// show.
void SceneNetGame::showMissionText() {
  if (LayerMission* box = getLayerMission(); box->isRequested)
    box->setText(GlobalData::getGlobalData()->missionText);
  if (isResultShown()) getGameResult()->setTaskText();
}

void SceneNetGame::checkMatchRubyEnough() {
  Log::info("SceneNetGame::checkMatchRubyEnough ");
  // A reference, so that clear() below empties the string held by Match and not a copy.
  std::string& shortage = Match::getMatch()->rubyShortageText;
  if (shortage.empty()) return;
  if (_textBox.isVisible()) {
    // Closing the match's opening notice runs this check again.
    Log::info("SceneNetGame::checkMatchRubyEnough 比赛开始的提示框已经显示出来了");
    return;
  }
  Log::info("SceneNetGame::checkMatchRubyEnough 提示红宝石不足，购买");
  // Cleared before the question is put, so one shortage leads to one offer however often the check
  // runs. Its wording is not shown; it only says that an offer is due.
  shortage.clear();
  offerRubies(std::string(kRubyOfferText) + BuildSettings::get().serviceTelephone + ".确认充值？");
}

void SceneNetGame::menuMatchTaoTaiJieShaoCloseCallBack() {
  checkMatchRubyEnough();
}

// With the cursor at None the hand points at neither answer, and Enter on the remote presses
// nothing while this question is on top.
void SceneNetGame::offerRubies(const std::string& text) {
  getLayerMsgBoxYesOrNo()->create(
      text, [this] { menuMatchTaoTaiCallback(); }, [this] { menuMatchTaoTaiCancelCallback(); });
  _questionCursor = TableCursor::None;
}

void SceneNetGame::menuMatchTaoTaiCallback() {
  Log::info("SceneNetGame::menuMatchTaoTaiCallback 点击了购买红宝石，主动关闭服务器连接");
  PayManager::getPayManager()->payUnlessWaiting(AllRechargeInfo::kRubyYuan, PayType::Rubies);
  leaveFromBox();
}

// The flag is kept in Match, not in this screen, because the next step leaves the table.
void SceneNetGame::menuMatchTaoTaiPriceCallback() {
  Match::getMatch()->rewardPending = true;
  leaveFromBox();
}

// The amount follows the room the player chose, whereas the ruby purchase has a fixed one.
void SceneNetGame::menuBuyGoldCallback() {
  Log::info("SceneNetGame::menuBuyGoldCallback 点击了购买金豆，主动关闭服务器连接");
  PayManager::getPayManager()->payUnlessWaiting(
      RoomManager::getRoomManager()->chosenStation.tipRechargeYuan(), PayType::Beans);
  leaveFromBox();
}

// peek() keeps the question box from being created just to be hidden.
void SceneNetGame::leaveFromBox() {
  // The table stays until the frame ends, and a box that still showed could be answered twice.
  if (_yesOrNo.peek()) _yesOrNo->hide();
  leaveToRoomList();
}

void SceneNetGame::onNetUserBuyGoldTip() {
  Log::info("SceneNetGame::onNetUserBuyGoldTip  ");
  LayerMsgBoxYesOrNo* box = getLayerMsgBoxYesOrNo();
  box->create1(std::string(kTooFewBeansText) + BuildSettings::get().serviceTelephone + ".",
               [this] { getGameMenu()->onTuiChu(); });
  // The question box is shared with showPrize(), which makes closing it claim a prize. The empty
  // callback keeps that action from applying to this question.
  box->setCancelCallBack({});
  // TooFewBeans stands for the confirm button and has no neighbour, so the arrows leave the hand
  // there. The member is set directly, not through setCursor(), hence the call to placeHand().
  _questionCursor = TableCursor::TooFewBeans;
  placeHand();
}

/// However the box is closed, the prize is claimed.
void SceneNetGame::showPrize(const std::string& text) {
  LayerMsgBoxYesOrNo* box = getLayerMsgBoxYesOrNo();
  const auto claim = [this] { menuMatchTaoTaiPriceCallback(); };
  box->create1(text, claim);
  box->setCancelCallBack(claim);
  _questionCursor = TableCursor::None;
}

void SceneNetGame::onMatchRecv10TopRank(std::span<const CMD_GR_Match_User_Rank_Info> rows) {
  // An empty list leaves a ranking already on show untouched, and front() below needs at least one
  // row.
  if (rows.empty()) return;
  Log::info("SceneNetGame::onMatchRecv10TopRank COUNT = {}, name = {}, rank = {}, score = {},", rows.size(),
            rows.front().szName.utf8(), +rows.front().lRank, +rows.front().lScore);
  // The old ranking goes before the new one comes, so _rankingBox refers to the box on show;
  // answerBox() compares against it.
  removeChild(_rankingBox);
  _rankingBox = addChild(RankingBox::create(rows, Match::getMatch()->myRank), kDepthBox);
}

void SceneNetGame::onMatchRecvMyRank(const CMD_GR_Match_User_Rank_Info& rank) {
  // The dispatcher has kept the row for the ranking and the info bar.
  Log::info("SceneNetGame::onMatchRecvMyRank 我的排名 = {} ,score = {}", +rank.lRank, +rank.lScore);
}

void SceneNetGame::onRecvMatchInfo(const CMD_GR_MatchInfo& info) {
  Log::info("SceneNetGame::onRecvMatchInfo szMatchBatchID = {}, dwMatchType = {}", info.szMatchBatchID.utf8(),
            +info.dwMatchType);
  getLayerMark()->addRankButton();
}

// The rule's value is ignored. Its arrival only serves as a moment to add the rank button, and
// only in a match.
void SceneNetGame::onRecvRule(int32_t /*rule*/) {
  if (Match::getMatch()->isMatch()) getLayerMark()->addRankButton();
}

// The cases are sorted out in order: accumulated wins, then anything that is not a box prize,
// which ends here, and last the prize itself. With cbPropID 252 and lTotal 7, the win count
// becomes 7 and nothing below runs.
void SceneNetGame::onChangeMyProp(const CMD_GR_GameProp_Change& change) {
  if (change.cbPropID == kAccumulatedWinsProp) return onProp_ACCWIN_CHANGE(change);
  if (change.lChange == 1 && change.cbPrizeKind == kPrizeFreeBox && isResultShown())
    Log::info("SceneNetGame::onChangeMyProp 打完20局，获取一个赠送的宝箱:id={}", +change.cbPropID);
  if (!isBoxPrize(change)) return;
  if (change.cbPrizeKind == kPrizeBeans)
    Log::info("打开宝箱后获取了金豆 :{}", +change.lPrizeAmount);
  else
    Log::info("打开宝箱后获取了获取话费 :{}", +change.lPrizeAmount);
  // The result panel, when shown, handles the prize itself; acceptBoxPrize() is called here only
  // without it, so this method never does both.
  if (isResultShown()) return getGameResult()->onBoxOpenRet(change);
  showTip(acceptBoxPrize(change, change.cbPropID), kNoticeSeconds, ptp(kTipHigh), false);
}

void SceneNetGame::onProp_ACCWIN_CHANGE(const CMD_GR_GameProp_Change& change) {
  // The total is stored, not added up from lChange, so receiving the same message twice does no
  // harm.
  GlobalData::getGlobalData()->accumulatedWins = change.lTotal;
}

// The request is booked whatever its state. A failure then shows a tip, and only a success goes on
// to refresh the beans.
void SceneNetGame::onPayRet(const PayReq& request) {
  PayManager::book(request);
  LayerMark* mark = getLayerMark();
  if (request.state == PayState::Failed) mark->showTip("充值失败", kNoticeSeconds);
  if (request.state != PayState::Succeeded) return;

  mark->showTip("充值成功,金豆将会在30秒内到账", kNoticeSeconds);
  mark->updateBean();
  // The beans may arrive after the payment result, so the server is asked again a little later.
  // The lambda captures nothing of the screen and looks up the player's id when it runs.
  scheduleOnce("DelayRefreshBean", kRefreshBeanSeconds, [] {
    Log::info("SceneNetGame::DelayRefreshBean ");
    NetManager::getNetManager()->sendRefreshBeanCmd(NetUser::getMyNetUser()->getDBID());
  });
}

}  // namespace landlord
