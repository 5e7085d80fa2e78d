// The turn clock, and what the controller does for a player who does nothing.
#include "core/Canvas.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/controller/TipPoints.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerTimer.h"
#include "table/layers/result/GameResult.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr int kStartSeconds = 10;
// Compared for equality with the seconds left, so it has to lie within kStartSeconds for the
// countdown to meet it.
constexpr int kOpenBoxSecond = 5;

}  // namespace

void CGameView::SetTimer(TimerId id, int seconds, int chair, bool visible) {
  // The clock belongs to the screen's timer layer, so without a screen none is started.
  if (!_pUI) return;
  // Stopping it first gives the new clock a whole first second.
  killTimer();
  _pUI->getLayerTimer()->SetTimer(id, seconds, chair, visible);
}

void CGameView::KillTimer() {
  Log::debug("CGameView::KillTimer 1 _pUI = {}", static_cast<const void*>(_pUI));
  Log::debug("CGameView::KillTimer 2");
  killTimer();
}

void CGameView::killTimer() {
  if (_pUI) _pUI->getLayerTimer()->killTimer();
}

void CGameView::startTurnClock(TimerId id, int seconds) {
  SetTimer(id, seconds, LayerTimer::kCurrentChair, true);
}

void CGameView::StartOutCardTimeCount() {
  startTurnClock(kTimerOwnPlay, m_sServerConfig.wOutCardTime);
}

void CGameView::StartOutCardTimeCountOher() {
  startTurnClock(kTimerOtherPlay, m_sServerConfig.wOutCardTime);
}

void CGameView::StartBidTimeCount() {
  startTurnClock(kTimerOwnCall, m_sServerConfig.wCallTime);
}

void CGameView::StartBidTimeCountOther() {
  startTurnClock(kTimerOtherCall, m_sServerConfig.wCallTime);
}

void CGameView::StartRobTimeCount() {
  startTurnClock(kTimerOwnRob, m_sServerConfig.wRobTime);
}

void CGameView::StartRobTimeCountOther() {
  startTurnClock(kTimerOtherRob, m_sServerConfig.wRobTime);
}

void CGameView::StartGameTimeCount() {
  Log::debug("CGameView::StartGameTimeCount 1");
  // The clock itself is invisible; onStartSecond shows the remaining seconds as a tip instead.
  SetTimer(kTimerStart, kStartSeconds, LayerTimer::kCurrentChair, false);
  Log::debug("CGameView::StartGameTimeCount 2");
}

void CGameView::KillGameTimeCount() {
  Log::debug("CGameView::KillGameTimeCount 1");
  killTimer();
  Log::debug("隐藏开始倒计时");
  // The countdown's tip is shown until hidden, so stopping the clock alone would leave it
  // standing.
  if (_pUI) _pUI->hideTip();
}

void CGameView::OnTimerPerSecond(int id, int secondsLeft) {
  if (id == kTimerOwnPlay) onPlaySecond();
  if (id == kTimerStart) onStartSecond(secondsLeft);
}

void CGameView::OnTimer(int id) {
  switch (id) {
    case kTimerOwnPlay: return onPlayTimeOver();
    case kTimerOwnCall: return SendBidInfo(wire::kBidPass);
    case kTimerOwnRob: return OnButtonRobpass();
    case kTimerDouble: return OnButtonNotJiabang();
    // For another player only the clock stops; no decision is made here on that player's behalf.
    case kTimerOtherPlay:
    case kTimerOtherCall:
    case kTimerOtherRob: return KillTimer();
    case kTimerStart:
      // Comes first because a clock that has run out keeps reporting seconds, and each report
      // would put the tip up again.
      KillGameTimeCount();
      if (_pUI) _pUI->getGameMenu()->tuichuClick();
      return;
    default: return;
  }
}

void CGameView::onPlayTimeOver() {
  NetManager::getNetManager()->sendGameCmd(wire::GameCmd::OutCardTimeOut);
  OnButtonAutoOut();
  if (_pUI) _pUI->getLayerDelegate()->ShowDelegate();
  // Withdraws the offer before anything is played, so the player cannot decide the same turn
  // again. The turn then ends with a lead or a plain pass, even if the hand could beat the table;
  // hints are used from the next own turn, as auto-play is now on.
  endDecision();
  isFreeLead() ? leadSmallestCard() : OnButtonPass();
}

void CGameView::onPlaySecond() {
  if (isFreeLead()) {
    if (m_bAutoPlay) leadSmallestCard();
    return;
  }
  if (m_bAutoPlay) {
    // A hint's wild card already has its value, so there is nothing to ask the player.
    OnBtnTip();
    // An empty selection is left alone: OnBtnTip passes by itself when it finds nothing, and a
    // pass here would be the second for one turn. This pass covers a hint that was refused.
    if (!m_lstReadyOutCards.IsEmpty() && !OnBtnOutcard_Step2()) OnButtonPass();
    return;
  }
  const CARD_SUIT& toBeat = playToBeat();
  // One card cannot beat a play of several: against a pair the turn is passed at the next tick,
  // against a single the player keeps the full time. A rocket is passed whatever the hand holds.
  const bool tooFewCards = myCards().GetCount() == 1 && toBeat.cbCardCount > 1;
  if (toBeat.cbSuitType == SUIT_ROCKET || tooFewCards) OnButtonPass();
}

void CGameView::leadSmallestCard() {
  CARD_SUIT play;
  m_cLogic.GetSuitableCardsToOut(myCards(), play);
  // Replaces whatever the player had selected, because OnBtnOutcard plays the selection.
  m_lstReadyOutCards = play.lstCards;
  OnBtnOutcard();
}

void CGameView::onStartSecond(int secondsLeft) {
  if (!_pUI) return;
  _pUI->showTip(fmt::format("另外两位玩家已准备开始，{}秒后将自动退出", secondsLeft), kUntilHidden,
                ptp(kTipHigh), false);
  // Equality opens the box at one tick of the countdown, not at every tick from 5 down.
  if (secondsLeft == kOpenBoxSecond && _pUI->isResultShown()) _pUI->getGameResult()->openBox();
}

}  // namespace landlord
