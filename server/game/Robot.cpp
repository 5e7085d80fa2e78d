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
constexpr int kWinsNextTurn = -500;
constexpr int kUrgent = 60;

int strengthOf(const CardList& cards) {
  const auto held = [&](int value) { return Rules::GetExactlyCardLen(cards, value); };
  int strength = held(kAce) * kAcePoints + held(kTwo) * kTwoPoints + held(kSmallJoker) * kSmallJokerPoints +
                 held(kBigJoker) * kBigJokerPoints;
  for (int value = kThree; value <= kTwo; ++value)
    if (held(value) == 4) strength += kBombPoints;
  return strength;
}

/// Whether the move, which is hard to beat, leaves a single play to go out with.
bool clearsTheWayOut(const Move& move, const Holding& rest) {
  return (move.isBomb() || move.top >= kTwo) && rest.isOneGroup();
}

/// Keeps to the best plan for the hand, long and low plays first.
int rateLead(const View& view, const Move& move, const Holding& rest) {
  int rating = 2 * (rest.burden() + move.burden()) + 2 * move.top - 3 * move.cardCount;
  if (move.isBomb()) rating += kUrgent;
  // An opponent could go out on a play of this size: avoid it, or at least make it high.
  if (move.cardCount == view.fewestOpponentCards && move.cardCount <= 2)
    rating += kUrgent + 4 * (kBigJoker - move.top);
  if (view.partnerIsNext && view.nextPlayerCards == 1 && move.cardCount == 1 && move.top < kTen)
    rating -= 3 * kUrgent;
  return rating;
}

/// How much a robot will spoil its hand to stop an opponent with so few cards.
int willToSpend(int opponentCards) {
  return opponentCards <= 2 ? kUrgent : opponentCards <= 5 ? 24 : opponentCards <= 10 ? 12 : 7;
}

/// None when passing is better.
std::optional<int> rateAnswer(const View& view, const Move& move, int burdenAdded) {
  const bool opponentIsAboutToWin = !view.partnerIsNext && view.nextPlayerCards == 1 && move.cardCount == 1;
  if (opponentIsAboutToWin && view.toBeat.HeadValue() < kAce) return -move.top;
  if (view.partnerHoldsTrick) {
    const bool slipsInLowCards =
        !move.isBomb() && move.cardCount <= 2 && move.top <= kQueen && burdenAdded < 0;
    if (!slipsInLowCards) return std::nullopt;
  }
  if (burdenAdded > willToSpend(view.fewestOpponentCards)) return std::nullopt;
  return 2 * burdenAdded + move.top;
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
    for (; wanted > 0; --wanted) cards.AddTail({value, CARDTYPE_GUID});
  }
  return cards;
}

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
  const int strength = strengthOf(cards);
  if (strength >= kStrengthToSuperDouble) return wire::kSuperDouble;
  return strength >= kStrengthToDouble ? wire::kDouble : wire::kNoDouble;
}

View viewOf(const Hand& hand, int chair) {
  const int landlord = hand.open().cbLandlordChair;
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
  const int burden = leads ? 0 : holding.burden();

  CardList best;
  int bestRating = 0;
  for (const Move& move : holding.moves(view.toBeat.cbCardCount)) {
    if (!leads && !move.isBomb() && move.top <= view.toBeat.HeadValue()) continue;
    const Holding rest = holding.after(move);
    const std::optional<int> rating = move.cardCount == view.cards.GetCount() ? kWinsAtOnce
                                      : clearsTheWayOut(move, rest)           ? kWinsNextTurn + move.burden()
                                      : leads                                 ? rateLead(view, move, rest)
                                              : rateAnswer(view, move, rest.burden() - burden);
    if (!rating || (!best.IsEmpty() && *rating >= bestRating)) continue;
    if (CardList cards = cardsFor(move, view.cards); isLegal(view, cards)) {
      best = std::move(cards);
      bestRating = *rating;
    }
  }
  return best;
}

}  // namespace landlord::server::Robot
