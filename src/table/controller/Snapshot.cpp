/*
 * Translates between the records of the wire and those the table works with. The two takeOver
 * functions copy a snapshot into existing records, one for the shared state and one for each seat,
 * and toWire goes the other way for a play about to be sent. Fields a snapshot does not carry keep
 * their values, so these functions update a record and do not reset it.
 */
#include "table/controller/Snapshot.h"

#include <algorithm>

namespace landlord {
namespace {

// Any number that is no chair becomes kNoChair, so later code has one value to test for instead of
// a range.
std::uint8_t checkedChair(std::uint8_t chair) {
  return IsValidChair(chair) ? chair : static_cast<std::uint8_t>(kNoChair);
}

SSlandlordCard toCard(wire::Card card) {
  return {card.cbValue, card.cbColor};
}

CardList toList(const wire::Cards& cards) {
  CardList list;
  for (const wire::Card card : cards) list.AddTail(toCard(card));
  return list;
}

/// A play without cards is no play, whatever type it names.
CARD_SUIT toPlay(const wire::Play& play) {
  if (play.cards.empty()) return {};
  // The count is taken from the cards themselves, so it always agrees with the list.
  return {static_cast<std::uint8_t>(play.cards.size()), play.cbSuitType, toList(play.cards)};
}

}  // namespace

// Leaves bDealDone alone, which belongs to the client.
void takeOver(const wire::Snapshot& snapshot, SEnvironment& environment) {
  environment.nGameState = snapshot.nGameState;
  environment.nMultiple = snapshot.nMultiple;
  environment.cbRoundChair = checkedChair(snapshot.cbRoundChair);
  environment.cbRoundHasOut = snapshot.cbRoundHasOut;
  environment.cbLastOutChair = checkedChair(snapshot.cbLastOutChair);
  environment.cbCurrOutCard = checkedChair(snapshot.cbCurrOutCard);
  environment.cbLandlordChair = checkedChair(snapshot.cbLandlordChair);
  environment.cbFirstOut = snapshot.cbFirstOut;
  environment.cbCallState = snapshot.cbCallState;
  environment.cbRobMark = snapshot.cbRobMark;
  environment.sLaiziCard = toCard(snapshot.sLaiziCard);
  environment.lstDiPai = toList(snapshot.lstDiPai);

  environment.dwSceneValue = snapshot.dwSceneValue;
  environment.dwSceneValue2 = snapshot.dwSceneValue2;
  // Kept as sent, without the chair check, because nothing interprets it.
  environment.cbSceneChair = snapshot.cbSceneChair;
  environment.sSceneCard = toCard(snapshot.sSceneCard);
  std::ranges::transform(snapshot.lstSceneCards, environment.lstSceneCards.begin(), toList);
}

// Leaves cbChair and cbDoubleState alone; the latter comes by separate messages.
void takeOver(const wire::SnapshotSeat& seat, SuperLandlordPlayer& player) {
  player.cbRobState = seat.cbRobState;
  player.bWin = seat.bWin != 0;
  player.bFlee = seat.bFlee != 0;
  player.bPass = seat.bPass != 0;
  player.bMingPai = seat.bMingPai != 0;
  player.nScore = seat.nScore;
  player.nMatchScore = seat.nMatchScore;
  player.nBeanCost = seat.nBeanCost;
  player.sLastOut = toPlay(seat.sLastOut);
  player.m_lstHoldCards = toList(seat.lstHoldCards);

  player.cbSceneFlag1 = seat.cbSceneFlag1;
  player.cbSceneFlag2 = seat.cbSceneFlag2;
  player.lstSceneCards = toList(seat.lstSceneCards);
}

wire::Play toWire(const CARD_SUIT& play) {
  wire::Play sent{play.cbSuitType, {}};
  // Copies the values as they stand, so a wild card is sent with the value it was given for this
  // play.
  for (const SSlandlordCard& card : play.lstCards) sent.cards.push_back({card.cbValue, card.cbColor});
  return sent;
}

}  // namespace landlord
