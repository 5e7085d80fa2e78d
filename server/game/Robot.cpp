/*
 * Makes a robot's decisions. Calling, robbing and doubling compare one strength figure with fixed
 * thresholds. For a play, `viewOf` gathers what the chair may know, then `choosePlay` takes the
 * moves from `Holding`, rates each candidate by what it leaves behind, turns promising ones into
 * real cards and keeps the lowest rating that the rules accept.
 */
#include "server/game/Robot.h"

#include <algorithm>
#include <optional>

#include "rules/DudovOvaroverErove.h"
#include "server/game/Hand.h"
#include "server/game/Holding.h"

namespace landlord::server::Robot {
namespace {

using Rules = DudovOvaroverErove;

// The strength of a hand, and what each decision asks of it. An average hand has 6.
constexpr int kAcePoints = 1;
constexpr int kTwoPoints = 2;
constexpr int kSmallJokerPoints = 3;
constexpr int kBigJokerPoints = 4;
constexpr int kBombPoints = 5;
constexpr int kStrengthToCall = 8;
constexpr int kStrengthToRob = 11;
constexpr int kStrengthToDouble = 10;
constexpr int kStrengthToSuperDouble = 15;
constexpr int kBoldnessPerRedeal = 3;

// Moves are rated in the points of `Holding::burden`; the lowest rating is played.
constexpr int kWinsAtOnce = -1000;
// `Move::burden` is added to this and runs from -24 to 12, so going out at once stays far ahead of
// any move that only prepares it.
constexpr int kWinsNextTurn = -500;
constexpr int kUrgent = 60;
constexpr int kFeedsPartner = -3 * kUrgent;
constexpr int kPerBurden = 2;
constexpr int kPerValueLed = 2, kPerCardLed = -3;
constexpr int kPerValueLeftOpen = 4;

/// How much a robot will spoil its hand to stop an opponent with at most so many cards.
struct Will {
  int opponentCards, burden;
};
constexpr Will kWills[] = {{2, kUrgent}, {5, 24}, {10, 12}};
constexpr int kLeastWill = 7;

// Two aces, one two and the small joker make 2 + 2 + 3 = 7, just short of a call. Four twos earn
// the bomb points on top of their own 8.
int strengthOf(const CardList& cards) {
  const auto held = [&](int value) { return Rules::GetExactlyCardLen(cards, value); };
  int strength = held(kAce) * kAcePoints + held(kTwo) * kTwoPoints + held(kSmallJoker) * kSmallJokerPoints +
                 held(kBigJoker) * kBigJokerPoints;
  for (int value = kThree; value <= kTwo; ++value)
    if (held(value) == kBombWidth) strength += kBombPoints;
  return strength;
}

/// Whether the move, which is hard to beat, leaves a single play to go out with.
bool clearsTheWayOut(const Move& move, const Holding& rest) {
  return (move.isBomb() || move.top >= kTwo) && rest.isOneGroup();
}

/// Keeps to the best plan for the hand, long and low plays first.
int rateLead(const View& view, const Move& move, const Holding& rest) {
  // Burden counts double, a higher top adds and more cards subtract. With 20 left behind, a
  // five-card chain with burden 4 and top 5 rates 48 + 10 - 15 = 43; a single of burden 12 and top
  // 1 rates 63, so the chain is led.
  int rating =
      kPerBurden * (rest.burden() + move.burden()) + kPerValueLed * move.top + kPerCardLed * move.cardCount;
  if (move.isBomb()) rating += kUrgent;
  // An opponent could go out on a play of this size: avoid it, or at least make it high.
  if (move.cardCount == view.fewestOpponentCards && move.cardCount <= kPairWidth)
    rating += kUrgent + kPerValueLeftOpen * (kBigJoker - move.top);
  if (view.partnerIsNext && view.nextPlayerCards == 1 && move.cardCount == 1 && move.top < kTen)
    rating += kFeedsPartner;
  return rating;
}

// The first match counts, so `kWills` has to stay in rising order of cards: 4 cards left give 24,
// and 11 give the least will.
int willToSpend(int opponentCards) {
  for (const Will& will : kWills)
    if (opponentCards <= will.opponentCards) return will.burden;
  return kLeastWill;
}

/// None when passing is better.
std::optional<int> rateAnswer(const View& view, const Move& move, int burdenAdded) {
  const bool opponentIsAboutToWin = !view.partnerIsNext && view.nextPlayerCards == 1 && move.cardCount == 1;
  // The negative top makes the highest single win the rating, whatever it does to the hand. This
  // comes before the partner test, so it also covers a partner's low single.
  if (opponentIsAboutToWin && view.toBeat.HeadValue() < kAce) return -move.top;
  if (view.partnerHoldsTrick) {
    const bool slipsInLowCards =
        !move.isBomb() && move.cardCount <= kPairWidth && move.top <= kQueen && burdenAdded < 0;
    if (!slipsInLowCards) return std::nullopt;
  }
  // `burdenAdded` is the rest's burden less the whole hand's: below zero the play helps the hand,
  // above zero it breaks something up.
  if (burdenAdded > willToSpend(view.fewestOpponentCards)) return std::nullopt;
  return kPerBurden * burdenAdded + move.top;
}

/// `burden` is the whole hand's, and is read only for an answer.
std::optional<int> rate(const View& view, const Move& move, const Holding& rest, int burden) {
  if (move.cardCount == view.cards.GetCount()) return kWinsAtOnce;
  if (clearsTheWayOut(move, rest)) return kWinsNextTurn + move.burden();
  if (view.toBeat.lstCards.IsEmpty()) return rateLead(view, move, rest);
  return rateAnswer(view, move, rest.burden() - burden);
}

CardList cardsFor(const Move& move, const CardList& hand) {
  CardList cards;
  for (int value = kThree; value <= kBigJoker; ++value) {
    int wanted = move.counts[value];
    for (POSITION position = hand.GetHeadPosition(); position && wanted > 0;) {
      const SSlandlordCard& card = hand.GetNext(position);
      if (card.cbValue != value || card.IsWild()) continue;
      cards.AddTail(card);
      --wanted;
    }
    // Natural cards were taken first; wild cards make up the shortfall and carry the value they
    // stand for, which is what `Hand::play` checks.
    for (; wanted > 0; --wanted) cards.AddTail({value, CARDTYPE_GUID});
  }
  return cards;
}

// Applies the type and comparison tests of `Hand::play`, so a move that `Holding` lists but the
// rules refuse is dropped here. The wild value is read from a wild card in the hand, if there is
// one.
bool isLegal(const View& view, CardList cards) {
  const auto wild = std::ranges::find_if(view.cards, &SSlandlordCard::IsWild);
  CARD_SUIT play;
  return Rules::ConfirmCardsType(cards, play, wild != view.cards.end() ? *wild : SSlandlordCard()) &&
         (view.toBeat.lstCards.IsEmpty() || Rules::IsBiggerThan(play, view.toBeat));
}

}  // namespace

bool wantsToCall(const CardList& cards, int redeals) {
  return strengthOf(cards) + redeals * kBoldnessPerRedeal >= kStrengthToCall;
}

bool wantsToRob(const CardList& cards) {
  return strengthOf(cards) >= kStrengthToRob;
}

std::uint8_t chooseDoubling(const CardList& cards) {
  // Only strength counts here. `Hand::decideDouble` can still refuse `wire::kSuperDouble` to a
  // chair that cannot pay for it.
  const int strength = strengthOf(cards);
  if (strength >= kStrengthToSuperDouble) return wire::kSuperDouble;
  return strength >= kStrengthToDouble ? wire::kDouble : wire::kNoDouble;
}

View viewOf(const Hand& hand, int chair) {
  const int landlord = hand.open().cbLandlordChair;
  // The landlord has no partner, so this is false for each chair when `chair` is the landlord.
  const auto isPartner = [&](int other) { return other != chair && other != landlord && chair != landlord; };
  const auto cardsOf = [&](int other) { return hand.cards(other).GetCount(); };
  const int next = chairAfter(chair);
  return {.cards = hand.cards(chair),
          .toBeat = hand.toBeat(),
          .partnerHoldsTrick = hand.open().cbRoundHasOut && isPartner(hand.trickHolder()),
          .fewestOpponentCards =
              chair == landlord ? std::min(cardsOf(next), cardsOf(chairAfter(next))) : cardsOf(landlord),
          .nextPlayerCards = cardsOf(next),
          .partnerIsNext = isPartner(next)};
}

CardList choosePlay(const View& view) {
  const Holding holding(view.cards);
  const bool leads = view.toBeat.lstCards.IsEmpty();
  // Finding the burden is a search, and `rate` reads it only for an answer, so a lead skips it.
  const int burden = leads ? 0 : holding.burden();

  CardList best;
  int bestRating = 0;
  for (const Move& move : holding.moves(view.toBeat.cbCardCount)) {
    // Drops moves that are too low before the costly rating. Bombs go on, since they can win with
    // a lower top.
    if (!leads && !move.isBomb() && move.top <= view.toBeat.HeadValue()) continue;
    const std::optional<int> rating = rate(view, move, holding.after(move), burden);
    // An empty `best` means that nothing has been accepted yet, so the starting 0 is never
    // compared. On equal ratings the earlier move stays.
    if (!rating || (!best.IsEmpty() && *rating >= bestRating)) continue;
    if (CardList cards = cardsFor(move, view.cards); isLegal(view, cards)) {
      best = std::move(cards);
      bestRating = *rating;
    }
  }
  return best;
}

}  // namespace landlord::server::Robot
