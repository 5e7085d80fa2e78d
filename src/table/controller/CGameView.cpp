// The controller's questions and the order of the hand. Its other duties have a file each.
#include "table/controller/CGameView.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/seats/LayerHead.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

/// The server's factors are not trusted to have a product that fits.
int saturatedProduct(std::int64_t first, std::int64_t second) {
  // Two 32-bit factors multiply exactly in 64 bits, so the clamp sees the true product: 100000
  // times 100000 is 10000000000 and becomes 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(first * second, INT_MIN, INT_MAX));
}

}  // namespace

CGameView* CGameView::getGameView() {
  // Never destroyed: a table that is still running at exit withdraws from it.
  static CGameView* const view = new CGameView;
  return view;
}

CGameView::CGameView() {
  MessageDelegate::getMessageDelegate()->setGameView(this);
}

void CGameView::clear() {
  m_sEnvironment.Clear();
  CleanGuidCardData();
  _chooserSelection.reset();
  m_stPlayAlarm = {};
}

bool CGameView::isPlaying() const {
  // Relies on the order of the state values: a state placed between the bid and the last play
  // counts as playing too.
  return m_sEnvironment.nGameState >= enGame_Bid && m_sEnvironment.nGameState <= enGame_LastOutCard;
}

bool CGameView::isBidOrRob() const {
  return m_sEnvironment.nGameState == enGame_Bid || m_sEnvironment.nGameState == enGame_Rob;
}

bool CGameView::isMyTurn() const {
  // The chair check matters while the player has no seat: m_myChair could otherwise equal a turn
  // field that holds the same non-chair value.
  return IsValidChair(m_myChair) && m_sEnvironment.cbCurrOutCard == m_myChair;
}

bool CGameView::isFreeLead() const {
  return m_sEnvironment.cbRoundChair == m_myChair && m_sEnvironment.cbRoundHasOut == 0;
}

const SuperLandlordPlayer& CGameView::player(int chair) const {
  // Static because a reference to it is returned and has to outlive the call.
  static const SuperLandlordPlayer nobody;
  return IsValidChair(chair) ? m_cPlayers[chair] : nobody;
}

const CARD_SUIT& CGameView::playToBeat() const {
  // When the previous player has no cards down, the next player's play is the one still to beat.
  // The result refers into a seat's record, so it changes when that seat plays again.
  const CARD_SUIT& previous = player(ClockWise(m_myChair)).sLastOut;
  return previous.lstCards.IsEmpty() ? player(AntiClockWise(m_myChair)).sLastOut : previous;
}

int CGameView::getDifen() const {
  return saturatedProduct(m_sServerConfig.wBaseScore1, m_sServerConfig.wBaseScore2);
}

bool CGameView::meIsLord() const {
  return IsValidChair(m_myChair) && m_sEnvironment.cbLandlordChair == m_myChair;
}

int CGameView::getLogicPlayerBeiShu(int chair) const {
  // The player's own doubling times the table's multiple: 2 and 12 give 24.
  return saturatedProduct(player(chair).doubleFactor(), m_sEnvironment.nMultiple);
}

void CGameView::multiply(int factor) {
  // At the limit a further doubling stays at 2147483647 instead of turning negative.
  m_sEnvironment.nMultiple = saturatedProduct(m_sEnvironment.nMultiple, factor);
}

bool CGameView::isChunTian() const {
  return m_sGameEndInfor.cbSpring == SGameEndInfor::kSpring ||
         m_sGameEndInfor.cbAntiSpring == SGameEndInfor::kAntiSpring;
}

int CGameView::getFleeChair() const {
  const auto fled = std::ranges::find_if(m_cPlayers, &SuperLandlordPlayer::bFlee);
  if (fled == m_cPlayers.end()) return kNobodyFled;
  Log::info("CGameView::getFleeChair CHAIR {} 逃跑", fled->cbChair);
  // Callers get a seat, while the player records are indexed by chair; isMingPai converts the
  // other way.
  return CommonFunction::GetChairEx(fled->cbChair);
}

bool CGameView::isMingPai(int seat) const {
  return player(CommonFunction::GetOrignalChairEx(seat)).bMingPai;
}

void CGameView::getHoldCardByCardCount(CardList& cards, int count) const {
  const CardList& hand = myCards();
  // The clamp keeps the end iterator inside the hand: with 17 cards, a count of 20 copies 17 and a
  // count of -1 copies none.
  cards = CardList(hand.begin(), std::next(hand.begin(), std::clamp(count, 0, hand.GetCount())));
}

void CGameView::refleshLeftCard() {
  if (!_pUI) return;
  LayerHead* heads = _pUI->getLayerHead();
  for (const SuperLandlordPlayer& seat : m_cPlayers) {
    // An open hand can be counted by eye, so its number goes. The own seat is excepted and keeps
    // its number even when its cards are open.
    const bool cardsAreOnShow = seat.bMingPai && seat.cbChair != m_myChair;
    if (m_sEnvironment.nGameState != enGame_OutCard || cardsAreOnShow)
      heads->hideLeftCard(seat.cbChair);
    else
      heads->setLeftCard(seat.cbChair, seat.m_lstHoldCards.GetCount());
  }
}

void CGameView::switchSort() {
  setSortType(m_nSortType == kSortByValue ? kSortByGroups : kSortByValue);
}

void CGameView::setSortType(SortType type) {
  // Stored before the chair check, so that a choice made without a seat still governs the next
  // sort.
  m_nSortType = type;
  if (!IsValidChair(m_myChair)) return;
  sortHand();
  if (_pUI && isPlaying()) _pUI->getLayerMyCards()->SetMyCard(myCards(), true);
}

// Needs a valid chair, since me() indexes the seats unchecked; setSortType tests it before
// calling.
void CGameView::sortHand() {
  // Until the landlord is known, the order must not give the wild card away.
  CardList& hand = me().m_lstHoldCards;
  if (m_nSortType == kSortByGroups)
    isBidOrRob() ? m_cLogic.SortCardsByTypeWithOutGuid(hand) : m_cLogic.SortCardsByType(hand);
  else
    isBidOrRob() ? m_cLogic.SortCards(hand) : m_cLogic.SortCardsWithGuid(hand);
}

}  // namespace landlord
