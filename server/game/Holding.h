// A robot's cards as counts by value: the plays that they allow, and how hard they are to get rid of.
#pragma once

#include <vector>

#include "rules/Card.h"

namespace landlord::server {

/// How many cards of one value.
inline constexpr int kPairWidth = 2, kTripleWidth = 3, kBombWidth = 4;

/// A play by values: `length` consecutive values down from `top`, `width` cards of each, and any wings.
struct Move {
  int top = 0;
  int width = 0;
  int length = 1;
  int cardCount = 0;
  int counts[kBigJoker + 1] = {};

  bool isRocket() const { return top == kBigJoker && length == 2; }
  bool isBomb() const { return width == kBombWidth || isRocket(); }
  /// What `Holding::burden` counts for it.
  int burden() const;
};

class Holding {
 public:
  explicit Holding(const CardList& cards);

  /// The plays worth thinking about: of `cardCount` cards, and bombs; with 0, of any size.
  std::vector<Move> moves(int cardCount) const;
  Holding after(const Move& move) const;

  /// Roughly ten points for each turn that the cards still need; cards that win a turn count below zero.
  int burden() const;
  /// Whether all the cards have one value, or are the rocket.
  bool isOneGroup() const;

 private:
  bool hasRocket() const { return _counts[kSmallJoker] > 0 && _counts[kBigJoker] > 0; }
  bool canPlay(const Move& move) const;
  void addWithWings(std::vector<Move>& moves, Move move, int wingWidth) const;
  int burdenOfGroups() const;
  int burdenWithChains(int lowestStart);

  int _counts[kBigJoker + 1] = {};  ///< Without the wild cards.
  int _wildCards = 0;
  int _wildValue = kNoCard;
};

}  // namespace landlord::server
