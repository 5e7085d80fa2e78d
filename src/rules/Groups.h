// Ways to take a hand apart, shared by the recognisers, the hint search and the completions.
#pragma once

#include "rules/Card.h"

namespace landlord {

/// The fewest values that each kind of chain spans.
inline constexpr int kShortestStraight = 5, kShortestPairChain = 3, kShortestTripleChain = 2;

/// A list split by how often each value occurs. Groups keep the order in which their values appear.
struct CountGroups {
  enum class Jokers { AsRocket, AsSingles };

  /// No group is larger than `largest`; what is left of a value forms further groups.
  CountGroups(CardList cards, int largest, Jokers jokers);

  /// Rocket, fours, triples, pairs, singles.
  CardList joined() const;

  CardList rocket, fours, triples, pairs, singles;
};

/// A hand as the searches see it. Every group is sorted, so its smallest candidate is at the tail.
struct HandGroups {
  HandGroups(CardList hand, int wildValue);

  CardList rocket, singles, pairs, triples, softBombs, hardBombs;
};

/// Along a sorted hand: down is towards the tail.
enum class Direction { Down = -1, Up = 1 };

/// Collects `width` cards of the value at `start`, then of each next value up to the ace, until it has
/// `count` cards or the list ends. The highest value stands first in the result.
CardList walkChain(const CardList& cards, POSITION start, Direction direction, int width, int count);

/// The lowest chain of `count` cards, `width` of each value, whose top is above `floor`; or no cards.
CardList lowestChainAbove(const CardList& cards, int floor, int width, int count);

CardList cardsOfValue(const CardList& cards, int value);
CardList firstCards(CardList cards, int count);
CardList lastCards(CardList cards, int count);
CardList operator+(CardList cards, const CardList& more);

/// A play of these cards; an empty list gives a cleared play.
CARD_SUIT makePlay(SUIT_TYPE type, CardList cards);

}  // namespace landlord
