// A snapshot replaces the hand's state; the table is then redrawn and the player's decisions are offered.
#include <algorithm>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/NetUser.h"
#include "core/store/IndexedKeys.h"
#include "core/util/UseTimeLog.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/controller/Snapshot.h"
#include "table/controller/TipPoints.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerFaPai.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr int kAlarmCards = 2;
constexpr int kShownHandMultiple = 4;
constexpr int kWaitForDoublesSeconds = 5;

/// As many cards, but not the same ones: the server played for the player while the link was down.
bool wereSwapped(const CardList& before, const CardList& now) {
  // A change of order alone is no swap, and neither is a different number of cards, as after an
  // ordinary play.
  return before.GetCount() == now.GetCount() && !std::ranges::is_permutation(before, now);
}

}  // namespace

void CGameView::forgetRoomToReturnTo() {
  setIntValueByKeyAndIndex("lastenterip", 0, 0);
  setIntValueByKeyAndIndex("lastenterport", 0, 0);
}

// Order matters here: the own chair is set before the own cards are read, and these are copied
// before the snapshot overwrites them. State comes first, then the redraw, and the buttons last,
// because they depend on both.
void CGameView::OnSceneChanged(const wire::Snapshot& snapshot) {
  const int chair = NetUser::getMyNetUser()->chair;
  // Without an own chair no seat can be called the player's, so the whole snapshot is dropped and
  // the former state stays.
  if (!IsValidChair(chair)) {
    Log::warning("CGameView::OnSceneChanged dropped: the own chair is {}", chair);
    return;
  }

  m_myChair = chair;
  const CardList shownCards = myCards();
  takeOver(snapshot, m_sEnvironment);
  // Doubling is not part of the snapshot and survives this, as does bDealDone in the shared state.
  for (SuperLandlordPlayer& seat : m_cPlayers) takeOver(snapshot.seats[seat.cbChair], seat);
  m_sGameEndInfor = snapshot.sGameEndInfor;
  Log::info("当前倍数:{}", m_sEnvironment.nMultiple);
  Log::info("当前出牌玩家:{}", m_sEnvironment.cbCurrOutCard);
  Log::info("癞子:{} ", MyCard::GetCardImageByIndex(getLaizi()));
  if (m_nSortType == kSortByGroups) m_cLogic.SortCardsByTypeWithOutGuid(me().m_lstHoldCards);

  HandleAfterSceneChanged();
  if (_pUI && isFaPaiOver() && wereSwapped(shownCards, myCards()))
    _pUI->getLayerMyCards()->SetMyCard(myCards(), true);
  ShowAllButtons();
}

// Brings state and screen in line with the snapshot. What stands above the screen check also runs
// without a screen; everything below it, including the helpers called there, needs one.
void CGameView::HandleAfterSceneChanged() {
  if (!IsValidChair(m_myChair)) return;
  const int state = m_sEnvironment.nGameState;
  // Any later state of play proves that the deal is over, so a player who comes back in the middle
  // of a hand does not see it dealt again.
  if (isPlaying() && state != enGame_Bid) m_sEnvironment.bDealDone = true;
  if (isPlaying() && !isBidOrRob()) {
    // Stored hints were made for the former table and would no longer fit the play to beat.
    CleanGuidCardData();
    m_lstNextTip.RemoveAll();
    sortHand();
  }
  if (state == enGame_LastOutCard) {
    // The last card is out, so there is no hand left to return to.
    forgetRoomToReturnTo();
    m_lstReadyOutCards.RemoveAll();
  }
  // An open chooser may outlive a snapshot only while the player is still to play; in any other
  // case its question is void.
  if (state != enGame_OutCard || !isMyTurn()) closeChooser();
  if (!_pUI) return;

  showSeats();
  switch (state) {
    case enGame_Bid:
      // Leaves before the hand is laid out below, as the running deal shows the cards itself.
      if (!isFaPaiOver()) return startDeal();
      isMyTurn() ? StartBidTimeCount() : StartBidTimeCountOther();
      _pUI->getLayerBid()->SetBid();
      break;
    case enGame_Rob:
      isMyTurn() ? StartRobTimeCount() : StartRobTimeCountOther();
      _pUI->getLayerBid()->SetBid();
      break;
    case enGame_OutCard:
      showTrick();
      Log::debug("enGame_OutCard 4");
      isMyTurn() ? StartOutCardTimeCount() : StartOutCardTimeCountOher();
      Log::debug("enGame_OutCard 3");
      soundLowCardsAlarm();
      Log::debug("enGame_OutCard 2");
      break;
    case enGame_LastOutCard:
      showTrick();
      Log::debug("enGame_OutCard 4");
      KillTimer();
      if (!isChunTian()) break;
      Log::info("春天");
      _pUI->getLayerAnimation()->playChunTian();
      break;
    case enGame_End: showResult(); break;
    default: break;
  }
  // While the deal is still running, its own steps lay out the hand.
  if (!isFaPaiOver()) return;
  // The server does not wait for a slow deal, whose remaining steps would cut the hand short again.
  _pUI->getLayerFaPai()->cancel();
  Log::debug("设置手牌");
  _pUI->getLayerMyCards()->SetMyCard(myCards(), false);
}

void CGameView::showSeats() {
  LayerHead* heads = _pUI->getLayerHead();
  // The badges follow the records and not the former picture, so one that no longer applies is
  // taken down as well.
  for (const SuperLandlordPlayer& seat : m_cPlayers) {
    if (seat.doubleFactor() > 1)
      heads->setJiaBei(seat.cbChair, seat.doubleFactor(), false);
    else
      heads->hideJiaBei(seat.cbChair);
    // A hand that is shown openly is redrawn with every snapshot, so it shrinks as its cards are
    // played.
    if (seat.bMingPai) _pUI->getLayerSmallCard()->showPai(seat.cbChair, seat.m_lstHoldCards);
  }
  if (me().bMingPai)
    heads->setMingPai(kShownHandMultiple, false);
  else
    heads->hideMingPai();
  _pUI->getLayerMark()->setDifen(true);
}

void CGameView::startDeal() {
  _pUI->getLayerFaPai()->play();
  KillGameTimeCount();
  // Whoever already shows the hand is not offered it again.
  if (me().bMingPai) return;
  _pUI->getGameMenu()->showMingPaiButtons(true);
  _pUI->SetCurSor_MingPai();
}

void CGameView::showTrick() {
  _pUI->getLayerOutCards()->SetOutCard(false);
  refleshLeftCard();
  // The own play has had its voice and effect when it was sent.
  const int chair = m_sEnvironment.cbLastOutChair;
  const CARD_SUIT& play = player(chair).sLastOut;
  // Passed or not yet played, a seat without cards has nothing to voice or animate.
  if (chair == m_myChair || play.lstCards.IsEmpty()) return;
  GameSound::getGameSound()->playOutCard(chair, play);
  _pUI->getLayerAnimation()->play(chair, play);
}

void CGameView::soundLowCardsAlarm() {
  const int chair = m_sEnvironment.cbLastOutChair;
  const int cardsLeft = player(chair).m_lstHoldCards.GetCount();
  // One alarm per seat and hand. Going from 4 cards to 2 sounds it, and the later step to 1 is
  // silent; going from 3 straight to 1 announces the single card.
  if (!IsValidChair(chair) || cardsLeft > kAlarmCards || m_stPlayAlarm[chair].bPlayed) return;

  Log::info("玩家 {} ，剩余牌数{}", chair, cardsLeft);
  m_stPlayAlarm[chair].bPlayed = true;
  _pUI->getLayerHead()->playAlarm(chair);
  GameSound* sound = GameSound::getGameSound();
  if (cardsLeft == kAlarmCards) sound->playLeft2Card(chair);
  if (cardsLeft == 1) sound->playLeft1Card(chair);
  sound->playAlarm();
}

// Closes the hand on screen: effects and timers stop first, then come the result, the open hands
// and the sounds, and last the table is cleared for the next hand.
void CGameView::showResult() {
  _pUI->getLayerAnimation()->clear();
  KillTimer();
  UseTimeLog::start("播放结算");
  _pUI->getGameResult()->show(getFleeChair() != kNobodyFled);

  LayerSmallCard* openHands = _pUI->getLayerSmallCard();
  // Hands shown during play are cleared first, then both other seats are laid open whether they
  // had shown theirs or not.
  openHands->hideSmallHandCard();
  for (const int chair : {ClockWise(m_myChair), AntiClockWise(m_myChair)})
    openHands->showPai(chair, player(chair).m_lstHoldCards);

  Audio::stopMusic();
  GameSound::getGameSound()->playResult(isWin());
  if (isWin()) {
    GameSound::getGameSound()->playAddGold();
    if (NetManager::getNetManager()->CheckIsVoteBeautifull())
      CommonFunction::SendMyDBIDtoRecordVoteBeautiful(NetUser::getMyNetUser()->getDBID());
  }

  _pUI->getLayerOutCards()->InitForReady();
  _pUI->getLayerDelegate()->CloseDelegate();
  // Reads and clears the flag in one step, so the mark set by the Robot message does not carry
  // over into the next hand.
  if (std::exchange(m_bRobotTable, false)) Log::info("另外2个玩家是机器人，自动换桌");
  // A flight can end the hand while it is still being dealt.
  _pUI->getLayerFaPai()->cancel();
  HideAllButtons();
}

// Starts from nothing offered and then adds what the state allows, so no button of the former
// state can linger. The offer methods rely on the screen check made here.
void CGameView::ShowAllButtons() {
  if (!_pUI || !isFaPaiOver() || !IsValidChair(m_myChair)) return;
  HideAllButtons();
  if (isPlaying()) _pUI->getLayerMark()->hideTipLable();
  // Only showPlayState turns this on again, so in every other state the hand does not count as
  // being on turn.
  _pUI->getLayerMyCards()->isMyTurn = false;

  switch (m_sEnvironment.nGameState) {
    case enGame_Bid: return offerCall();
    case enGame_Rob: return offerRob();
    case enGame_Double: return offerDouble();
    case enGame_OutCard:
      Log::debug("enGame_OutCard");
      showPlayState();
      Log::debug("enGame_OutCard ##");
      return;
    default: return;
  }
}

// Also takes away the cursor and the key tips, so a caller that offers something must do it after
// this call.
void CGameView::HideAllButtons() {
  if (!_pUI) return;
  GameMenu* menu = _pUI->getGameMenu();
  menu->switchQiangdizhu(false);
  menu->switchJiaodizhu(false);
  menu->switchJiaBei(false);
  menu->hideMyturnButtons();
  _pUI->SetCursor_Invalid();
  _pUI->HideAllSelectCardsTips();
}

void CGameView::offerCall() {
  if (!isMyTurn()) return;
  _pUI->getGameMenu()->switchJiaodizhu(true);
  _pUI->SetCursor_JiaoDizhu(true);
}

void CGameView::offerRob() {
  if (!isMyTurn()) return;
  // The braces turn the field into an int and would not compile if that could lose a value.
  _pUI->getLayerMark()->showTipLabel(fmt::format("抢地主会消耗{}金豆", int{m_sServerConfig.wRobGold}));
  _pUI->getGameMenu()->switchQiangdizhu(true);
  _pUI->SetCursor_QiangDizhu(true);
}

// Unlike calling and robbing, doubling has no turn: both opponents of the landlord are asked at
// the same time, so isMyTurn is not consulted.
void CGameView::offerDouble() {
  LayerMark* mark = _pUI->getLayerMark();
  mark->hideTip();
  KillTimer();
  showLandlord();
  _pUI->getLayerMyCards()->SetMyCard(myCards(), true);
  _pUI->getLayerAnimation()->playFanPai();
  // The landlord does not double, and so leaves before the buttons and the timer are set up.
  if (meIsLord()) return mark->showTip("等待另外2个玩家加倍", kWaitForDoublesSeconds, ptp(kTipCentre));

  _pUI->getGameMenu()->switchJiaBei(true);
  _pUI->SetCursor_JiaBei(true);
  SetTimer(kTimerDouble, m_sServerConfig.wDoubleTime, m_myChair, true);
  mark->showTipLabel(fmt::format("超级加倍会消耗{}金豆", int{m_sServerConfig.wSuperDoubleCost}));
}

void CGameView::showLandlord() {
  if (!_pUI) return;
  _pUI->getLayerHead()->setLord();
  _pUI->getLayerSmallCard()->setDiPai(m_sEnvironment.lstDiPai);
  // A hand without wild cards has an invalid one here, and then no wild card is marked.
  if (getLaizi().IsValid()) _pUI->getLayerMark()->setLaizi(true);
  _pUI->getLayerBid()->clear();
}

void CGameView::showPlayState() {
  showLandlord();
  LayerMyCards* hand = _pUI->getLayerMyCards();
  hand->isMyTurn = isMyTurn();
  // The landlord's first turn counts as a lead too, even where isFreeLead does not say so.
  hand->isFreeOut = isFreeLead() || (meIsLord() && m_sEnvironment.cbFirstOut);
  if (m_sEnvironment.cbFirstOut) {
    _pUI->getLayerMark()->hideTip();  // The wait for the doubles is over.
    // The cursor starts on the last card: with 20 cards in hand that is index 19.
    hand->SetCardCursor(myCards().GetCount() - 1);
  }
  if (m_sEnvironment.cbLastOutChair == m_myChair) hand->SetCursor_AfterOutcard();
  if (!isMyTurn()) return;
  hand->SetCardCursor(hand->cursorIndex);  // A hand that was laid out after a reconnection shows none.
  offerPlay(hand->isFreeOut);
}

void CGameView::offerPlay(bool leads) {
  // With one card left to lead there is nothing to choose, so it is led without offering any
  // buttons.
  if (leads && myCards().GetCount() == 1) return leadSmallestCard();

  // Only a player who has to beat something is checked. The play found is thrown away; what counts
  // is whether there is one.
  if (CardList play; !leads && !TipCanOutCard(play))
    _pUI->getLayerMark()->showTipLabel({}, ptp(kTipCentre), "Tips_no_card_out.png");
  // Cards may already have been raised before the turn came, and then the buttons have to work at
  // once.
  if (_pUI->getLayerMyCards()->isCardSelected()) _pUI->getGameMenu()->switchEnable(true);
  _pUI->SetDownAndUpKeyTips();
  _pUI->SetOkKeyTips();
  _pUI->SetRetrunKeyTips(!leads);
}

}  // namespace landlord
