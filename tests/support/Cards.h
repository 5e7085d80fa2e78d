// Cards written as text, for tests and benchmarks: "3456789TJQKA2", "x" and "X" for the jokers, and a "*"
// behind a rank for a wild card at that value.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "rules/DudovOvaroverErove.h"

namespace landlord {

inline constexpr std::string_view kRankLetters = "?3456789TJQKA2xX";

/// The cards of a rank take the colours from spades down, as in a sorted hand.
inline CardList cardsOf(std::string_view text) {
  CardList cards;
  std::array<int, kBigJoker + 1> used = {};
  for (const char letter : text) {
    if (letter == '*') {
      cards.GetTail().cbColor = CARDTYPE_GUID;
      --used[cards.GetTail().cbValue];
    } else if (letter != ' ') {
      const int value = static_cast<int>(kRankLetters.find(letter));
      cards.AddTail({value, CARDTYPE_SPADE - used[value]++});
    }
  }
  return cards;
}

inline std::string ranksOf(const CardList& cards) {
  std::string text;
  for (const SSlandlordCard& card : cards) {
    text += kRankLetters[card.cbValue];
    if (card.IsWild()) text += '*';
  }
  return text;
}

/// Cleared but for its count when the cards are no play.
inline CARD_SUIT playOf(std::string_view text, int wildValue = kNoCard) {
  CardList cards = cardsOf(text);
  CARD_SUIT play;
  DudovOvaroverErove::ConfirmCardsType(cards, play, {wildValue, CARDTYPE_GUID});
  return play;
}

inline void PrintTo(const SSlandlordCard& card, std::ostream* out) {
  *out << int{card.cbValue} << '/' << int{card.cbColor};
}

}  // namespace landlord
