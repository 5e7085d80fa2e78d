/*
 * Deals a shuffled deck of 54 cards: 17 to each of three hands and 3 to the bottom. Ranks that a
 * FixedDeal asks for are taken out first, and the rest of each pile is filled at random, so an
 * empty request gives an ordinary deal.
 */
#include "server/game/Deal.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "server/game/Dice.h"

namespace landlord::server {
namespace {

constexpr int kHandSize = 17;
constexpr int kBottomSize = 3;
// A card's place is its value minus kThree: '3' is at 0, 'T' at 7, '2' at 12, the jokers at 13 and
// 14. The card values must keep this order without gaps.
constexpr std::string_view kRanks = "3456789TJQKA2xX";

using Deck = std::vector<SSlandlordCard>;

Deck newDeck() {
  Deck deck = {{kSmallJoker, CARDTYPE_DIAMOND}, {kBigJoker, CARDTYPE_DIAMOND}};
  for (int value = kThree; value <= kTwo; ++value)
    for (int color = CARDTYPE_DIAMOND; color <= CARDTYPE_SPADE; ++color) deck.emplace_back(value, color);
  return deck;
}

// Fails when a rank has run out, such as a fifth '3', or when the pile exceeds `size`. Deck and
// pile are then left half changed, and dealCards drops both.
bool takeRanks(Deck& deck, std::string_view ranks, CardList& pile, int size) {
  for (const char rank : ranks) {
    if (rank == ' ') continue;
    const auto card =
        std::ranges::find(deck, rank, [](SSlandlordCard held) { return kRanks[held.cbValue - kThree]; });
    if (card == deck.end()) return false;
    pile.AddTail(*card);
    deck.erase(card);
  }
  return pile.GetCount() <= size;
}

void fill(Deck& deck, CardList& pile, int size) {
  for (; pile.GetCount() < size; deck.pop_back()) pile.AddTail(deck.back());
}

}  // namespace

std::optional<Deal> dealCards(const FixedDeal& fixed, bool withWildCards, Dice& dice) {
  Deck deck = newDeck();
  dice.shuffle(deck);

  Deal deal;
  // All requests, the bottom's included, are met before any filling, or a random card could use up
  // a rank still asked for.
  for (int chair = 0; chair < kChairs; ++chair)
    if (!takeRanks(deck, fixed.hands[chair], deal.hands[chair], kHandSize)) return std::nullopt;
  if (!takeRanks(deck, fixed.bottom, deal.bottom, kBottomSize)) return std::nullopt;
  dice.shuffle(deck);  // Taking the first of a rank has thinned out the front.
  for (CardList& hand : deal.hands) fill(deck, hand, kHandSize);
  fill(deck, deal.bottom, kBottomSize);

  // value_or evaluates its argument even when the value is fixed, so the dice are thrown either
  // way and later throws stay the same.
  deal.firstCaller = fixed.firstCaller.value_or(dice.between(0, kChairs - 1));
  const int wildValue = fixed.wildValue.value_or(dice.between(kThree, kTwo));
  // The wild value is checked even when the station plays without wild cards; jokers lie outside
  // its range.
  if (deal.firstCaller < 0 || deal.firstCaller >= kChairs || wildValue < kThree || wildValue > kTwo)
    return std::nullopt;
  if (withWildCards) deal.wildValue = wildValue;
  return deal;
}

}  // namespace landlord::server
