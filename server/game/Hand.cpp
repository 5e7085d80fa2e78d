/*
 * Carries one hand from bidding through robbing, doubling and play to the scores, as a state
 * machine kept in `_open`. A decision method first tests whether the move is allowed now, and only
 * then records it and moves the turn or the state on. `beginPlay` and `showResult` test nothing,
 * so the caller has to time them. `_open` holds what everyone may know; the cards stay in `_deal`
 * until `snapshotFor` copies them for one viewer.
 */
#include "server/game/Hand.h"

#include <algorithm>

#include "rules/DudovOvaroverErove.h"

namespace landlord::server {
namespace {

using Rules = DudovOvaroverErove;

constexpr int kRobFactor = 2;
constexpr int kBombFactor = 2;
constexpr int kEarlyShowFactor = 4;
constexpr int kLateShowFactor = 2;
constexpr int kLargestByteFactor = 128;
constexpr std::uint8_t kShowRobBadge = 225;

}  // namespace

CardList fromWire(const wire::Cards& cards) {
  CardList list;
  for (const wire::Card& card : cards) list.AddTail({card.cbValue, card.cbColor});
  return list;
}

wire::Cards toWire(const CardList& cards) {
  wire::Cards list;
  for (const SSlandlordCard& card : cards) list.push_back({card.cbValue, card.cbColor});
  return list;
}

Hand::Hand(Deal deal, Stakes stakes, std::array<std::int32_t, kChairs> beans)
    : _deal(std::move(deal)), _stakes(stakes), _beans(beans) {
  for (CardList& hand : _deal.hands) Rules::SortCards(hand);
  _doubling.fill(wire::kDoubleUndecided);
  _open.nGameState = enGame_Bid;
  _open.cbCurrOutCard = _deal.firstCaller;
}

// While doubling is open both farmers can be due at once, so `cbCurrOutCard`, which already names
// the landlord, is not consulted then.
bool Hand::awaits(int chair) const {
  if (state() == enGame_Double)
    return chair != _open.cbLandlordChair && _doubling[chair] == wire::kDoubleUndecided;
  return isTurn(enGame_Bid, chair) || isTurn(enGame_Rob, chair) || isTurn(enGame_OutCard, chair);
}

bool Hand::call(int chair, bool wants) {
  if (!isTurn(enGame_Bid, chair)) return false;
  _open.cbCallState[chair] = wants ? wire::kBidCall : wire::kBidPass;
  if (wants) {
    _caller = _claimant = chair;
    _open.nGameState = enGame_Rob;
    offerRobAfter(chair);
  } else if (chairAfter(chair) == _deal.firstCaller) {
    // The turn would come back to the first caller, so all three have declined: with first caller
    // 0 the order is 0, 2, 1, and chair 1 ends it.
    _open.nGameState = enGame_Free;
  } else {
    _open.cbCurrOutCard = chairAfter(chair);
  }
  return true;
}

bool Hand::rob(int chair, bool wants) {
  if (!isTurn(enGame_Rob, chair) || (wants && !canPay(chair, _stakes.robCost))) return false;
  _open.seats[chair].cbRobState = wants ? wire::kRob : wire::kRobPass;
  _open.cbRobMark[chair] = kShowRobBadge;
  if (wants) {
    _claimant = chair;
    // Costs pile up as a negative `nBeanCost`, which `purse` adds to the starting beans: 1000
    // beans and a cost of 300 leave 700 for later costs and for the score.
    _open.seats[chair].nBeanCost -= _stakes.robCost;
    _open.nMultiple *= kRobFactor;
    _open.sGameEndInfor.cbRobMultiple[chair] = kRobFactor;
  }
  if (chair == _caller)
    crownLandlord();
  else
    offerRobAfter(chair);
  return true;
}

// Whoever has not declined to call may rob once; a caller who was robbed has the last word.
void Hand::offerRobAfter(int chair) {
  // When chair 0 calls, 2 and then 1 are asked. If nobody robs, the round meets 0 as claimant and
  // crowns it; if 2 robs, 0 is asked last. The loop below ends because the caller's own state is
  // not a pass.
  int next = chairAfter(chair);
  while (_open.cbCallState[next] == wire::kBidPass) next = chairAfter(next);
  if (next == _claimant) return crownLandlord();
  _open.cbCurrOutCard = next;
}

// The bottom cards join the landlord's hand before wild cards are marked, so that they are marked
// and sorted with it. `_deal.bottom` is marked too, before `lstDiPai` is made from it. Setting the
// turn here already gives the landlord the first lead.
void Hand::crownLandlord() {
  const auto markWildCards = [this](CardList& cards) {
    for (SSlandlordCard& card : cards)
      if (card.cbValue == _deal.wildValue) card.cbColor = CARDTYPE_GUID;
    Rules::SortCards(cards);
  };
  _deal.hands[_claimant].AddTail(_deal.bottom);
  std::ranges::for_each(_deal.hands, markWildCards);
  markWildCards(_deal.bottom);

  _open.nGameState = enGame_Double;
  _open.cbLandlordChair = _open.cbCurrOutCard = _open.cbRoundChair = _claimant;
  _open.lstDiPai = toWire(_deal.bottom);
  // The card that is turned up is a natural one: clients draw every wild card in its colour.
  if (_deal.wildValue != kNoCard)
    _open.sLaiziCard = {static_cast<std::uint8_t>(_deal.wildValue), CARDTYPE_HEART};
}

bool Hand::decideDouble(int chair, std::uint8_t decision) {
  // `awaits` turns away the landlord and a farmer who has decided, so the cost below is taken once
  // at most. The state is tested as well because `awaits` also holds for a chair on turn in other
  // stages.
  if (state() != enGame_Double || !awaits(chair)) return false;
  if (decision < wire::kDouble || decision > wire::kSuperDouble) return false;
  if (decision == wire::kSuperDouble) {
    if (!canPay(chair, _stakes.superDoubleCost)) return false;
    _open.seats[chair].nBeanCost -= _stakes.superDoubleCost;
  }
  _doubling[chair] = decision;
  // The two decisions that double are numbered after their factors.
  if (decision != wire::kNoDouble) _open.sGameEndInfor.cbDoubleMultiple[chair] = decision;
  return true;
}

bool Hand::showCards(int chair) {
  if (state() > enGame_OutCard || _open.seats[chair].bMingPai) return false;
  // `bMingPai` bars a second show by the same chair, but chairs multiply: one show during the
  // bidding and another later give 4 * 2 = 8.
  const int factor = state() == enGame_Bid ? kEarlyShowFactor : kLateShowFactor;
  _open.seats[chair].bMingPai = true;
  _open.nMultiple *= factor;
  _open.sGameEndInfor.cbMingPaiMultiple *= factor;
  return true;
}

void Hand::beginPlay() {
  _open.nGameState = enGame_OutCard;
  _open.cbFirstOut = true;
}

// A wild card stands for no joker, and wild cards by themselves count only at their own value.
bool Hand::usesWildCardsFairly(const CardList& cards) const {
  const bool allWild = Rules::HaveGuidCard(cards) == cards.GetCount();
  return std::ranges::all_of(cards, [&](const SSlandlordCard& card) {
    if (!card.IsWild()) return true;
    return allWild ? card.cbValue == _deal.wildValue : card.cbValue >= kThree && card.cbValue <= kTwo;
  });
}

bool Hand::play(int chair, const CardList& cards) {
  if (!isTurn(enGame_OutCard, chair) || !usesWildCardsFairly(cards)) return false;
  CardList ordered = cards;
  CARD_SUIT play;
  if (!Rules::ConfirmCardsType(ordered, play, {_deal.wildValue, CARDTYPE_GUID})) return false;
  if (_open.cbRoundHasOut && !Rules::IsBiggerThan(play, _toBeat)) return false;
  // Removal is the last test because it changes the hand; placed earlier, a play that
  // `IsBiggerThan` refuses would already have cost the cards.
  if (!Rules::RemoveCardSuit(_deal.hands[chair], play)) return false;

  // The passes that ended the trick before have stayed on show until now.
  if (!_open.cbRoundHasOut)
    for (wire::SnapshotSeat& seat : _open.seats) seat.bPass = false;
  // A chair that passed earlier in this trick may still play when its turn comes round, and then
  // loses its pass mark.
  _open.seats[chair].bPass = false;
  _open.seats[chair].sLastOut = {play.cbSuitType, toWire(play.lstCards)};
  _open.cbRoundHasOut = true;
  _open.cbFirstOut = false;
  _open.cbLastOutChair = _trickHolder = chair;
  _open.cbCurrOutCard = chairAfter(chair);
  ++_playsMade[chair];
  if (play.IsBomb()) {
    _open.nMultiple *= kBombFactor;
    _open.sGameEndInfor.cbBombMultiple =
        std::min(_open.sGameEndInfor.cbBombMultiple * kBombFactor, kLargestByteFactor);
  }
  _toBeat = std::move(play);

  // `countSpring` has to run before `score`, which reads the `nMultiple` that it may raise. It
  // counts on `_playsMade` including this play.
  if (_deal.hands[chair].IsEmpty()) {
    _open.nGameState = enGame_LastOutCard;
    countSpring(chair == _open.cbLandlordChair);
    score(chair == _open.cbLandlordChair);
  }
  return true;
}

bool Hand::pass(int chair) {
  if (!isTurn(enGame_OutCard, chair) || !_open.cbRoundHasOut) return false;
  _open.seats[chair].bPass = true;
  _open.seats[chair].sLastOut = {};
  _open.cbLastOutChair = wire::kNoChair;  // Or the client would announce that play once more.
  _open.cbCurrOutCard = chairAfter(chair);
  // Two passes in a row end the trick: after a play by 0, chairs 2 and 1 pass and the turn is back
  // at 0. The holder may then lead anything, and can no longer pass.
  if (_open.cbCurrOutCard == _trickHolder) {
    _open.seats[_trickHolder].sLastOut = {};
    _open.cbRoundChair = _trickHolder;
    _open.cbRoundHasOut = false;
    _toBeat.Clear();
  }
  return true;
}

void Hand::countSpring(bool landlordWon) {
  const int landlord = _open.cbLandlordChair;
  const int farmersPlays = _playsMade[chairAfter(landlord)] + _playsMade[chairAfter(chairAfter(landlord))];
  SGameEndInfor& factors = _open.sGameEndInfor;
  if (landlordWon && farmersPlays == 0) factors.cbSpring = SGameEndInfor::kSpring;
  if (!landlordWon && _playsMade[landlord] == 1) factors.cbAntiSpring = SGameEndInfor::kAntiSpring;
  _open.nMultiple *= factors.cbSpring * factors.cbAntiSpring;
}

// Each farmer settles with the landlord. Nobody loses more beans than they have.
void Hand::score(bool landlordWon) {
  const int landlord = _open.cbLandlordChair;
  const int farmers[] = {chairAfter(landlord), chairAfter(chairAfter(landlord))};
  const std::int64_t stake = std::int64_t{_stakes.baseScore} * _open.nMultiple;
  const auto factorOf = [this](int farmer) { return _open.sGameEndInfor.cbDoubleMultiple[farmer]; };

  _open.seats[landlord].bWin = landlordWon;
  for (const int farmer : farmers) {
    // A losing landlord's purse is split by the farmers' doubling factors: 900 beans with factors
    // 1 and 2 give limits of 300 and 600. The division rounds down, so both payments together stay
    // within the purse. Narrowing to 32 bits waits until the limit has been applied.
    const std::int64_t limit =
        landlordWon ? purse(farmer)
                    : purse(landlord) * factorOf(farmer) / (factorOf(farmers[0]) + factorOf(farmers[1]));
    const auto beans = static_cast<std::int32_t>(std::min(stake * factorOf(farmer), limit));
    _open.seats[farmer].bWin = !landlordWon;
    _open.seats[farmer].nScore = landlordWon ? -beans : beans;
    _open.seats[landlord].nScore -= _open.seats[farmer].nScore;
  }
}

wire::Snapshot Hand::snapshotFor(int viewer) const {
  wire::Snapshot snapshot = _open;
  for (int chair = 0; chair < kChairs; ++chair) {
    wire::SnapshotSeat& seat = snapshot.seats[chair];
    // A hidden hand is sent as the same number of blank cards, so its size shows but its values do
    // not.
    const bool faceUp = viewer == chair || viewer == kReferee || seat.bMingPai || state() == enGame_End;
    seat.lstHoldCards = faceUp ? toWire(cards(chair)) : wire::Cards(cards(chair).GetCount());
  }
  return snapshot;
}

}  // namespace landlord::server
