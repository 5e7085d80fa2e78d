// Help for the player: hints, the check whether anything can be played, and completing touched cards.
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/controller/TouchCompletion.h"

namespace landlord {
namespace {

/// Alone, a wild card plays at its face value only.
bool isDisguisedSingle(const CARD_SUIT& play, SSlandlordCard wild) {
  // With a wild value of 7, a lone wild card read as a 10 is refused, and one read as a 7 is kept.
  return play.lstCards.GetCount() == 1 && play.lstCards.GetHead().IsWild() &&
         play.HeadValue() != wild.cbValue;
}

}  // namespace

bool CGameView::holdsWildCard() const {
  return m_cLogic.HaveGuidCard(myCards()) > 0;
}

// Puts the next hint into the selection, or passes when nothing beats the table. Repeated calls
// walk through the hints, by m_lstNextTip without a wild card and by m_nGuidTipIndex with one.
void CGameView::OnBtnTip() {
  if (!isMyTurn() || myCards().IsEmpty()) {
    // clang-format off
    Log::debug("CGameView::OnBtnTip m_sEnvironment.cbCurrOutCard != m_myChair || m_cPlayers[m_myChair].m_lstHoldCards.GetCount() == 0");
    // clang-format on
    return;
  }
  if (!holdsWildCard()) {
    if (!findHint(m_lstNextTip, m_lstReadyOutCards)) OnButtonPass();
  } else if (hasWildCardHints()) {
    m_lstReadyOutCards = m_sGuidTips[m_nGuidTipIndex].lstCards;
    // Three hints are given in the order 0, 1, 2, 0. The count cannot be zero here, since
    // hasWildCardHints has just found at least one.
    m_nGuidTipIndex = (m_nGuidTipIndex + 1) % m_nGuidTipCount;
  } else {
    OnButtonPass();
  }
  Log::debug("CGameView::OnBtnTip m_lstReadyOutCards.COUNT = {}", m_lstReadyOutCards.GetCount());
}

bool CGameView::TipCanOutCard(CardList& play) {
  play.RemoveAll();
  // Uses its own prepared play, so that this check does not move the player on in the hints of
  // OnBtnTip.
  if (!holdsWildCard()) return findHint(m_lstNextCanOut, play);
  if (!hasWildCardHints()) return false;
  play = m_sGuidTips[m_nGuidTipIndex].lstCards;
  // The wild-card hints have no second set, so they are dropped after the check and OnBtnTip
  // builds them anew from the first.
  CleanGuidCardData();
  return true;
}

/// Gives the prepared play, or else the smallest that beats the table, and prepares the one above it.
bool CGameView::findHint(CardList& prepared, CardList& hint) const {
  CardList hand = myCards();
  m_cLogic.SortCards(hand);  // The search finds chains only in this order.
  CARD_SUIT smallest;
  if (playToBeat().lstCards.IsEmpty() ||
      !m_cLogic.GetSuitableCardsToKill(hand, smallest, playToBeat(), getLaizi()))
    return false;
  // A prepared play is given unchecked against the table, so the caller must empty the list
  // whenever the table changes.
  hint = prepared.IsEmpty() ? smallest.lstCards : prepared;

  CARD_SUIT shown;
  CARD_SUIT next;
  const bool hasNext = m_cLogic.ConfirmCardsType(hint, shown, getLaizi()) &&
                       m_cLogic.GetSuitableCardsToKill(hand, next, shown, getLaizi());
  // Empty after the highest play, which makes the next call start over. If only 8, 10 and K beat
  // the table, the calls give 8, 10, K and 8 again.
  prepared = hasNext ? next.lstCards : CardList{};
  return true;
}

bool CGameView::hasWildCardHints() {
  return m_nGuidTipCount > 0 || GuidCardChanged(playToBeat()) > 0;
}

// Tries the wild card as every value from three to two and collects the plays found. Returns their
// number, 0 when there is nothing to beat or no wild card.
int CGameView::GuidCardChanged(const CARD_SUIT& toBeat) {
  if (toBeat.lstCards.IsEmpty() || !holdsWildCard()) return 0;
  CleanGuidCardData();
  CardList others = myCards();
  m_cLogic.SortCardsWithGuid(others);
  // Relies on the sort to put the wild card at the head; the loop then adds it back under each
  // value.
  others.RemoveHead();

  for (int value = kThree; value <= kTwo; ++value) {
    CardList hand = others;
    hand.AddTail(SSlandlordCard(value, CARDTYPE_GUID));
    m_cLogic.SortCards(hand);
    CARD_SUIT found;
    // Each new play must beat the one stored before it, so the hints rise and do not repeat. A
    // value adds at most one, which bounds the count by the number of values.
    const CARD_SUIT& below = m_nGuidTipCount == 0 ? toBeat : m_sGuidTips[m_nGuidTipCount - 1];
    if (m_cLogic.GetSuitableCardsToKill(hand, found, below, getLaizi()) &&
        !isDisguisedSingle(found, getLaizi()))
      m_sGuidTips[m_nGuidTipCount++] = std::move(found);
  }
  return m_nGuidTipCount;
}

void CGameView::CleanGuidCardData() {
  for (CARD_SUIT& tip : m_sGuidTips) tip.Clear();
  m_nGuidTipCount = 0;
  m_nGuidTipIndex = 0;
}

bool CGameView::GetModifyCard(CardList& cards, int mode) {
  // Works on a copy, so the caller's cards stay as they were when nothing is completed.
  CardList touched = cards;
  m_cLogic.SortCards(touched);
  CardList play;
  const bool completed =
      mode == kModifySweep ? TouchCompletion::completeSweep(touched, play) : completeTap(touched, play);
  if (completed) cards = std::move(play);
  return completed;
}

bool CGameView::completeTap(const CardList& tapped, CardList& play) {
  const CARD_SUIT& toBeat = playToBeat();
  if (tapped.IsEmpty() || isFreeLead() || toBeat.lstCards.IsEmpty()) return false;
  // Several tapped cards are completed only against a single chain; a lone card goes on to the
  // bomb and the pair.
  if (tapped.GetCount() > 1) return toBeat.cbSuitType == SUIT_SGL_TRACTOR && findStraightAround(tapped, play);

  const SSlandlordCard card = tapped.GetHead();
  if (TouchCompletion::GetBomb(myCards(), card, play)) return true;
  // Strictly higher: against a pair of nines, a tapped ten brings its partner along and a tapped
  // nine does not.
  return toBeat.cbSuitType == SUIT_DOUBLE && card.cbValue > toBeat.HeadValue() &&
         TouchCompletion::GetDouble(myCards(), card, play);
}

/// Walks once round the plays that beat the table.
bool CGameView::findStraightAround(const CardList& tapped, CardList& play) {
  // Starts the walk at the smallest play; findHint empties the list again after the highest, which
  // ends the loop.
  m_lstNextCanOut.RemoveAll();
  do {
    if (!TipCanOutCard(play)) return false;
    // The play must add at least one card to those tapped, otherwise there is nothing to complete.
    if (play.GetCount() > tapped.GetCount() && TouchCompletion::buildAround(tapped, play)) return true;
  } while (!m_lstNextCanOut.IsEmpty());
  return false;
}

}  // namespace landlord
