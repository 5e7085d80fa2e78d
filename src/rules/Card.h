// A card, a list of cards, and a play. The byte values are shared with the game server.
#pragma once

#include <compare>
#include <cstdint>

#include "rules/CList.h"

namespace landlord {

/// Card values, in the rank order of the game. Chains never go above the ace.
enum CardValue : std::uint8_t {
  kNoCard = 0,
  kThree,
  kFour,
  kFive,
  kSix,
  kSeven,
  kEight,
  kNine,
  kTen,
  kJack,
  kQueen,
  kKing,
  kAce,
  kTwo,
  kSmallJoker,
  kBigJoker,
};

enum CardColor : std::uint8_t {
  CARDTYPE_DIAMOND = 1,
  CARDTYPE_CLUB,
  CARDTYPE_HEART,
  CARDTYPE_SPADE,
  /// A wild card. In a hand it shows the wild value; in a play, the value that it stands for.
  CARDTYPE_GUID,
};

/// Cards are ordered by value, then by colour.
struct SSlandlordCard {
  std::uint8_t cbValue = kNoCard;
  std::uint8_t cbColor = 0;

  constexpr SSlandlordCard() = default;
  constexpr SSlandlordCard(int value, int color)
      : cbValue(static_cast<std::uint8_t>(value)), cbColor(static_cast<std::uint8_t>(color)) {}

  /// Looks at the value only.
  constexpr bool IsValid() const { return cbValue >= kThree && cbValue <= kBigJoker; }
  constexpr bool IsWild() const { return cbColor == CARDTYPE_GUID; }
  constexpr auto operator<=>(const SSlandlordCard&) const = default;
};
static_assert(sizeof(SSlandlordCard) == 2);

using CardList = CList<SSlandlordCard, SSlandlordCard&>;

enum SUIT_TYPE : std::uint8_t {
  SUIT_SINGLE = 0,
  SUIT_ROCKET = 1,
  SUIT_BOMB = 2,
  SUIT_SOFT_BOMB = 3,  ///< A four in which a wild card stands for another value.
  SUIT_DOUBLE = 4,
  SUIT_TRIPLE = 5,
  SUIT_TRI_AND_SGL = 6,
  SUIT_TRI_AND_DBL = 7,
  SUIT_SGL_TRACTOR = 8,   ///< A straight.
  SUIT_DBL_TRACTOR = 9,   ///< A chain of pairs.
  SUIT_TRI_TRACTOR = 10,  ///< A chain of triples.
  SUIT_PLANE = 11,        ///< A chain of triples with as many singles or pairs as wings.
  SUIT_FOUR_AND_TWO = 12,
  SUIT_SUPER_PLANE = 13,  ///< Two consecutive fours with wings: compared, but never recognised.
  SUIT_NONE = 0xFF,
};

/// One play. Its main group stands first, so the head card decides comparisons.
struct CARD_SUIT {
  std::uint8_t cbCardCount = 0;
  std::uint8_t cbSuitType = SUIT_NONE;  ///< A `SUIT_TYPE`.
  CardList lstCards;

  void Clear() { *this = {}; }

  /// The value of the first card; `kNoCard` without cards.
  int HeadValue() const { return lstCards.IsEmpty() ? +kNoCard : lstCards.GetHead().cbValue; }

  /// A soft bomb, a bomb or the rocket: the plays that beat plays of other types.
  bool IsBomb() const {
    return cbSuitType == SUIT_ROCKET || cbSuitType == SUIT_BOMB || cbSuitType == SUIT_SOFT_BOMB;
  }

  /// Whether this play outranks `other`. A play without cards outranks nothing.
  bool operator>(const CARD_SUIT& other) const;
};

}  // namespace landlord
