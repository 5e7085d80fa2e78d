// What the others decided, as the server tells it ahead of the next snapshot, and what the player decides.
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/rooms/Match.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

using wire::GameCmd;
using wire::GameMsg;

constexpr int kRobMultiple = 2;
constexpr int kEarlyShowMultiple = 4;
constexpr int kLateShowMultiple = 2;
constexpr int kRefusalSeconds = 1;
constexpr int kRedealSeconds = 2;

GameSound& sound() {
  return *GameSound::getGameSound();
}

void send(GameCmd command, std::uint8_t decision) {
  NetManager::getNetManager()->sendGameCmd(command, decision);
}

// Every decision other than kNoDouble is voiced as a double, the super double included, so a
// caller must sort out undecided values first, as onDoubled does.
void sayDouble(int chair, std::uint8_t decision) {
  decision == wire::kNoDouble ? sound().playBuJiaBei(chair) : sound().playJiaBei(chair);
}

void onMatchTime(const Ruby_Tip_MatchTime& tip) {
  const bool isMatchTime = tip.cbOutsideMatchTime == 0;
  Log::info("{}", isMatchTime ? "CMD_NOTIFY_RUBY_MATCH_TIME 比赛状态变化了，现在是比赛时间"
                              : "CMD_NOTIFY_RUBY_MATCH_TIME 比赛状态变化了，现在是非比赛时间");
  Match::getMatch()->isMatchTime = isMatchTime;
}

}  // namespace

// Each body is decoded into an optional, and a message whose body does not decode is dropped
// without a trace. The chair is checked only in the default branch: the cases above concern the
// whole table, except JiaBei, where onDoubled does its own check.
void CGameView::OnGameMessage(uint8_t chair, GameMsg message, wire::ByteSpan body) {
  switch (message) {
    case GameMsg::Redeal: return onRedeal();
    case GameMsg::Config:
      if (const auto config = wire::read<Server_Config>(body)) onConfig(*config);
      return;
    case GameMsg::Robot:
      Log::info("CMD_NOTIFY_ROBOT,如果另外2个玩家是机器人，换桌");
      m_bRobotTable = true;
      return;
    case GameMsg::RubyMatchTime:
      if (const auto tip = wire::read<Ruby_Tip_MatchTime>(body)) onMatchTime(*tip);
      return;
    case GameMsg::JiaBei:
      if (const auto decision = wire::read<std::uint8_t>(body)) onDoubled(chair, *decision);
      return;
    default:
      if (IsValidChair(chair)) onDecided(chair, message);
  }
}

// Only voices the decision and changes no state of the hand; turn, plays and multiple arrive with
// the next snapshot.
void CGameView::onDecided(int chair, GameMsg message) {
  switch (message) {
    case GameMsg::Called: Log::info("收到叫地主消息"); return sound().playJiaoDiZhu(chair);
    case GameMsg::NotCalled: return sound().playBujiao(chair);
    case GameMsg::Robbed: return sound().playQiangDiZhu(chair);
    case GameMsg::NotRobbed:
      // The own refusal was already voiced by OnButtonRobpass when it was sent.
      if (chair != m_myChair) sound().playBuQiang(chair);
      return;
    case GameMsg::Passed: return sound().playBuChu(chair);
    case GameMsg::MingPai: return sound().playMingPai(chair);
    default: return;
  }
}

void CGameView::onRedeal() {
  // Reset even without a screen, because a snapshot in the bid state starts the deal only while
  // the last one does not count as shown.
  m_sEnvironment.bDealDone = false;
  if (!_pUI) return;
  _pUI->getLayerMark()->showTip("没有一个人叫地主，重新发牌", kRedealSeconds);
  _pUI->getLayerBid()->clear();
  _pUI->getLayerHead()->hideMingPai();
  _pUI->getLayerSmallCard()->hideSmallHandCard();
  KillTimer();
  HideAllButtons();
}

// A chair that is none still reaches the badges, which show it at the own seat; only the seat records
// need a chair.
void CGameView::onDoubled(int chair, std::uint8_t decision) {
  const bool doubles = decision == wire::kDouble || decision == wire::kSuperDouble;
  if (doubles || decision == wire::kNoDouble) {
    // sendDouble has already voiced the player's own decision.
    if (chair != m_myChair) sayDouble(chair, decision);
    Log::info("{}", decision == wire::kDouble ? "播放加倍*2" : doubles ? "播放超级加倍*4" : "播放不加倍");
    // Snapshots carry no doubling, so this record is what showSeats draws the badges from until
    // OnBtnStart or a new configuration overwrites it.
    if (IsValidChair(chair)) m_cPlayers[chair].cbDoubleState = decision;
  }
  if (!_pUI) return;
  // The decision doubles as the factor on the badge: showSeats passes doubleFactor(), which
  // returns the same wire value.
  if (doubles) _pUI->getLayerHead()->setJiaBei(chair, decision, true);
  _pUI->getLayerBid()->setJiaBei(chair, decision);
}

void CGameView::onConfig(const Server_Config& config) {
  m_sServerConfig = config;
  // Replaces the doubling of all seats, including what onDoubled recorded before. Each seat looks
  // itself up by its own cbChair, which must therefore be a real chair.
  for (SuperLandlordPlayer& seat : m_cPlayers) seat.cbDoubleState = config.cbInitDouble[seat.cbChair];
  Log::info("收到服务器的配置 {},{},{},{},{},{},robgold = {}", +config.wCallTime, +config.wRobTime,
            +config.wDoubleTime, +config.wOutCardTime, +config.wBaseScore1, +config.wBaseScore2,
            +config.wRobGold);
  if (_pUI) _pUI->getLayerMark()->updateDifen();
}

// Common first step of every decision the player sends. Closing the chooser also drops its stored
// selection, so that a late answer to it finds nothing to play.
void CGameView::endDecision() {
  KillTimer();
  HideAllButtons();
  closeChooser();
  if (_pUI) _pUI->getLayerMark()->hideTipLable();
}

void CGameView::dropOwnTurn() {
  endDecision();
  m_lstReadyOutCards.RemoveAll();
  m_lstNextTip.RemoveAll();
  // With no chair to move, passing, hinting and playing all return early until a snapshot names a
  // turn again.
  if (isMyTurn()) m_sEnvironment.cbCurrOutCard = kNoChair;
  if (_pUI) _pUI->getLayerMyCards()->isMyTurn = false;
}

// What remains after paying must still reach the entry floor, not merely zero. With a floor of
// 1000 and a cost of 300, 1300 beans are enough and 1299 are not. A refusal also shows its text
// for kRefusalSeconds.
bool CGameView::canAfford(int cost, const char* refusal) {
  const std::int64_t beans = NetUser::getMyNetUser()->getBean();
  if (beans - cost >= GlobalData::getGlobalData()->entryBeanFloor) return true;
  if (_pUI) _pUI->getLayerMark()->showTip(refusal, kRefusalSeconds);
  return false;
}

void CGameView::OnBtnStart() {
  // No snapshot resets the doubling, so without this the badges of the last hand would return in
  // the new one.
  for (SuperLandlordPlayer& seat : m_cPlayers) seat.cbDoubleState = wire::kDoubleUndecided;
}

void CGameView::SendBidInfo(int bid) {
  endDecision();
  // Any bid other than kBidCall is voiced as a refusal, while the value itself is sent as it is.
  bid == wire::kBidCall ? sound().playJiaoDiZhu(m_myChair) : sound().playBujiao(m_myChair);
  send(GameCmd::Bid, static_cast<std::uint8_t>(bid));
}

void CGameView::OnButtonRob() {
  // A rob the player cannot pay for is sent as a pass, so the server still gets an answer.
  if (!canAfford(m_sServerConfig.wRobGold, "没有足够的金豆抢地主")) return OnButtonRobpass();
  endDecision();
  sound().playQiangDiZhu(m_myChair);
  send(GameCmd::Rob, wire::kRob);
  // Raised ahead of the server; the next snapshot brings its own nMultiple, which replaces the
  // local one.
  multiply(kRobMultiple);
  if (_pUI) _pUI->getLayerMark()->setDifen(true);
}

void CGameView::OnButtonRobpass() {
  endDecision();
  sound().playBuQiang(m_myChair);
  send(GameCmd::Rob, wire::kRobPass);
}

void CGameView::OnButtonJiabang() {
  sendDouble(wire::kDouble);
}

void CGameView::OnButtonSuperJiabang() {
  const bool affordable = canAfford(m_sServerConfig.wSuperDoubleCost, "没有足够的金豆超级加倍");
  // An unaffordable super double becomes no double at all, not a plain one.
  sendDouble(affordable ? wire::kSuperDouble : wire::kNoDouble);
}

void CGameView::OnButtonNotJiabang() {
  sendDouble(wire::kNoDouble);
}

// Shows the badge at once but leaves cbDoubleState alone; onDoubled writes it when the message for
// this chair arrives.
void CGameView::sendDouble(std::uint8_t decision) {
  endDecision();
  send(GameCmd::JiaBei, decision);
  sayDouble(m_myChair, decision);
  if (_pUI && decision != wire::kNoDouble) _pUI->getLayerHead()->setJiaBei(m_myChair, decision, true);
}

void CGameView::OnButtonMingpai() {
  sound().playMingPai(m_myChair);
  NetManager::getNetManager()->sendGameCmd(GameCmd::MingPai);
  // Showing the hand during the bid is worth 4, in any later state 2. The same factor goes to the
  // multiple and to the badge.
  const int factor = m_sEnvironment.nGameState == enGame_Bid ? kEarlyShowMultiple : kLateShowMultiple;
  multiply(factor);
  if (!_pUI) return;
  _pUI->SetCursor_Invalid();
  _pUI->getLayerHead()->setMingPai(factor, true);
  _pUI->getLayerMark()->setDifen(true);
}

// Like a play, a pass hands the turn on at once: until a snapshot gives it back, no key may pass again, hint
// or play.
void CGameView::OnButtonPass() {
  if (!isMyTurn()) return;
  endDecision();
  m_lstReadyOutCards.RemoveAll();
  // A pass leaves no play behind, so the seat's earlier play in this trick must not stay on the
  // table or be compared against.
  me().sLastOut.Clear();
  me().bPass = true;
  // The turn goes round anticlockwise. This has to follow the isMyTurn check above, which reads
  // the same field.
  m_sEnvironment.cbCurrOutCard = static_cast<std::uint8_t>(AntiClockWise(m_myChair));
  NetManager::getNetManager()->sendGameCmd(GameCmd::Pass);
  sound().playBuChu(m_myChair);
  if (!_pUI) return;
  _pUI->getLayerMyCards()->ResetMyCards();
  _pUI->getLayerMyCards()->isMyTurn = false;
  _pUI->getLayerOutCards()->SetOutCard(true);
}

}  // namespace landlord
