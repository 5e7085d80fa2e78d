// The cards of one hand, as they leave the deck.
#pragma once

#include <array>
#include <optional>

#include "rules/Card.h"
#include "server/FixedDeal.h"

namespace landlord::server {

class Dice;

inline constexpr int kChairs = 3;

/// Turns go 0, 2, 1.
constexpr int chairAfter(int chair) {
  return (chair + 2) % kChairs;
}

struct Deal {
  std::array<CardList, kChairs> hands;
  CardList bottom;
  int firstCaller = 0;
  int wildValue = kNoCard;
};

/// Shuffles and deals around what is fixed; none when one deck cannot give that.
std::optional<Deal> dealCards(const FixedDeal& fixed, bool withWildCards, Dice& dice);

}  // namespace landlord::server
