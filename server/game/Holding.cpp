/*
 * Lists the plays that a set of cards allows and estimates how hard the cards are to get rid of.
 * Cards and moves are both arrays of counts indexed by value, so `canPlay` and `after` work by
 * comparing and subtracting them, with wild cards covering what is short. `moves` uses `burden` to
 * choose wings, and `burden` searches for the cheapest split into chains and groups.
 */
#include "server/game/Holding.h"

#include <algorithm>

namespace landlord::server {
namespace {

/// By the number of cards, then by value.
// clang-format off
constexpr int kGroupBurden[kBombWidth][kBigJoker + 1] = {
    //    3   4   5   6   7   8  9  10 J  Q   K   A    2   x   X
    {},
    {0,  12, 12, 11, 11, 10, 10, 9, 8, 7, 5,  3,  0,  -4, -6, -9},
    {0,  11, 11, 10,  9,  9,  8, 7, 5, 4, 2,  0, -3,  -9},
    {0,   7,  7,  6,  5,  5,  4, 3, 2, 1, 0, -2, -5, -13},
};
// clang-format on
constexpr int kBombBurden = -18;
constexpr int kRocketBurden = -24;
constexpr int kWildCardBurden = -9;

/// By the number of cards of each value.
constexpr int kShortestChain[] = {0, 5, 3, 2};

// Length does not matter, only the top: value 6 costs 5 - 6 / 3 = 3, and value 12 costs 1.
int chainBurden(int top) {
  constexpr int kLowChainBurden = 5, kValuesPerPoint = 3;
  return kLowChainBurden - top / kValuesPerPoint;
}

// Top 8, width 2 and length 3 set counts 6 to 8 to 2, six cards in all. A `length` above `top` + 1
// would write before the array.
Move mainGroup(int top, int width, int length) {
  Move move{top, width, length, width * length};
  std::fill_n(move.counts + top - length + 1, length, width);
  return move;
}

}  // namespace

int Move::burden() const {
  // Bombs come first because the table has no row for width 4, and the rocket, with length 2,
  // would be priced as a chain.
  if (isBomb()) return isRocket() ? kRocketBurden : kBombBurden;
  return length > 1 ? chainBurden(top) : kGroupBurden[width][top];
}

Holding::Holding(const CardList& cards) {
  for (const SSlandlordCard& card : cards) {
    ++(card.IsWild() ? _wildCards : _counts[card.cbValue]);
    if (card.IsWild()) _wildValue = card.cbValue;
  }
}

bool Holding::canPlay(const Move& move) const {
  int missing = 0;
  for (int value = kThree; value <= kBigJoker; ++value) {
    if (move.counts[value] <= _counts[value]) continue;
    if (value > kTwo) return false;
    missing += move.counts[value] - _counts[value];
  }
  // Wild cards may fill gaps beside a natural card, but a play made of nothing else must lie
  // wholly at their own value. `Hand::usesWildCardsFairly` enforces the same rule.
  return missing <= _wildCards && (missing < move.cardCount || move.counts[_wildValue] == missing);
}

Holding Holding::after(const Move& move) const {
  Holding rest = *this;
  for (int value = kThree; value <= kBigJoker; ++value) {
    rest._counts[value] -= move.counts[value];
    if (rest._counts[value] >= 0) continue;
    // The count is negative here, so adding it spends wild cards: one card held and three played
    // takes two. This relies on `canPlay` having accepted the move.
    rest._wildCards += rest._counts[value];
    rest._counts[value] = 0;
  }
  return rest;
}

std::vector<Move> Holding::moves(int cardCount) const {
  std::vector<Move> moves;
  const auto fits = [cardCount](int count) { return cardCount == 0 || cardCount == count; };
  for (int top = kThree; top <= kBigJoker; ++top) {
    for (int width = 1; width <= kBombWidth; ++width) {
      const int longest = top <= kAce && width < kBombWidth ? top : 1;
      for (int length = 1; length <= longest; ++length) {
        // A longer chain with the same top contains the shorter one, so the first that fails for
        // want of cards ends the search for this width.
        const Move move = mainGroup(top, width, length);
        if (!canPlay(move)) {
          // Wild cards that may not be played alone at this value can still begin a chain.
          if (length == 1 && width <= _wildCards) continue;
          break;
        }
        if (length > 1 && length < kShortestChain[width]) continue;
        if (fits(move.cardCount) || move.isBomb()) moves.push_back(move);
        for (int wingWidth = 1; width == kTripleWidth && wingWidth <= kPairWidth; ++wingWidth)
          if (fits(length * (width + wingWidth))) addWithWings(moves, move, wingWidth);
      }
    }
  }
  Move rocket = mainGroup(kBigJoker, 1, 2);
  if (canPlay(rocket)) moves.push_back(rocket);
  return moves;
}

// Takes, wing by wing, the cards that the rest of the hand misses least.
void Holding::addWithWings(std::vector<Move>& moves, Move move, int wingWidth) const {
  for (int wing = 0; wing < move.length; ++wing) {
    int bestValue = kNoCard;
    int bestBurden = 0;
    for (int value = kThree; value <= kBigJoker; ++value) {
      const bool isHeld = _counts[value] > move.counts[value] || value == _wildValue;
      // A count above 1 is either part of a triple or a finished pair. A single wing may be joined
      // by a second of its value, but not by a third.
      if (!isHeld || move.counts[value] > 1) continue;
      Move tried = move;
      tried.counts[value] += wingWidth;
      tried.cardCount += wingWidth;
      if (!canPlay(tried)) continue;
      if (const int burden = after(tried).burden(); bestValue == kNoCard || burden < bestBurden) {
        bestValue = value;
        bestBurden = burden;
      }
    }
    if (bestValue == kNoCard) return;
    move.counts[bestValue] += wingWidth;
    move.cardCount += wingWidth;
  }
  moves.push_back(move);
}

int Holding::burden() const {
  // Works on a copy, because the search takes cards out of its own counts while it runs.
  return Holding(*this).burdenWithChains(kThree) + _wildCards * kWildCardBurden;
}

int Holding::burdenOfGroups() const {
  int total = hasRocket() ? kRocketBurden : 0;
  int freeRides = 0;  // Each triple takes a low single or pair along.
  for (int value = kThree; value <= kTwo; ++value) freeRides += _counts[value] == kTripleWidth;
  for (int value = kThree; value <= (hasRocket() ? kTwo : kBigJoker); ++value) {
    const int count = _counts[value];
    const int burden = count == kBombWidth ? kBombBurden : kGroupBurden[count][value];
    // Values rise, so the costliest low cards ride first: a single three beside a triple of nines
    // makes 3 in all, not 12 + 3. Empty values have burden 0 and use up no ride.
    const bool rides = count < kTripleWidth && burden > 0 && freeRides > 0;
    if (rides)
      --freeRides;
    else
      total += burden;
  }
  return total;
}

// Tries every way of taking straights and pair chains out. Triple chains are left to their triples.
int Holding::burdenWithChains(int lowestStart) {
  int best = burdenOfGroups();
  for (int start = lowestStart; start <= kQueen; ++start) {
    for (int width = 1; width <= kPairWidth && _counts[start] >= width; ++width) {
      int end = start;
      // Cards are taken out one value at a time, and every length that is long enough is priced
      // with the best split of the rest. The loop after it puts them back, which both the next
      // width and the calling level depend on.
      for (; end <= kAce && _counts[end] >= width; ++end) {
        _counts[end] -= width;
        if (end - start + 1 >= kShortestChain[width])
          best = std::min(best, chainBurden(end) + burdenWithChains(start));
      }
      while (end > start) _counts[--end] += width;
    }
  }
  return best;
}

bool Holding::isOneGroup() const {
  // Wild cards are not counted here, and an empty holding passes as well.
  const auto values = std::ranges::count_if(_counts, [](int count) { return count > 0; });
  return values <= (hasRocket() ? 2 : 1);
}

}  // namespace landlord::server
