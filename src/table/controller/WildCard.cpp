/*
 * Resolves one wild card by taking it out of the selection, trying values in its place and keeping
 * those that make a playable hand. Four cards go through the fixed cases of readFourCards, since
 * there a bomb competes with a triple and a single; other sizes go through searchReadings, which
 * asks the rules about each value. The result is either one value or two readings to choose from,
 * and setWildCard later writes a value back into the selection.
 */
#include "table/controller/WildCard.h"

#include <algorithm>
#include <vector>

#include "rules/DudovOvaroverErove.h"
#include "table/layers/cards/MyCard.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;

constexpr int kBombSize = 4;

POSITION findWildCard(const CardList& selection, int wildValue) {
  POSITION first = nullptr;
  for (POSITION at = selection.GetHeadPosition(); at; at = at->next) {
    const SSlandlordCard& card = selection.GetAt(at);
    if (!card.IsWild()) continue;
    // A wild card with a changed value was resolved earlier; preferring it lets a new answer
    // replace the old one instead of resolving a second card.
    if (card.cbValue != wildValue) return at;
    if (!first) first = at;
  }
  return first;
}

CardList with(CardList cards, SSlandlordCard card) {
  cards.AddTail(card);
  return cards;
}

CardList sortedWith(const CardList& others, int wildCardValue) {
  CardList cards = with(others, {wildCardValue, CARDTYPE_GUID});
  Rules::SortCards(cards);
  return cards;
}

WildCardReadings only(int value) {
  // Both values are alike, so either index gives the answer, and `question` stays unset.
  return {std::nullopt, {value, value}, {}};
}

int missingColor(const CardList& triple) {
  return MyCard::getLeftTypeBy3Type(triple.GetHead().cbColor, std::next(triple.begin())->cbColor,
                                    triple.GetTail().cbColor);
}

/// The wild card, now showing `current`, and three sorted others.
WildCardReadings readFourCards(const CardList& others, int current, const CARD_SUIT& toBeat, int wildValue) {
  const int highest = others.GetHead().cbValue;
  // In three sorted cards the middle one belongs to the pair if there is one: 9 9 4 gives 9, and 9
  // 4 4 gives 4.
  const int middle = std::next(others.begin())->cbValue;
  const int lowest = others.GetTail().cbValue;
  const bool isTriple = highest == lowest;
  const bool hasPair = middle == highest || middle == lowest;
  if (!hasPair || (isTriple && current == highest)) return only(current);

  const bool leads = toBeat.lstCards.IsEmpty();
  if (leads || toBeat.cbSuitType == SUIT_TRI_AND_SGL) {
    // A triple too low to win as a triple still becomes a bomb here, as its middle value is its
    // own value. A higher one, or one on a free lead, could be either play, so the player is
    // asked.
    if (!isTriple || (!leads && highest <= toBeat.HeadValue())) return only(middle);
    return {PaiXing_FourCards,
            {wildValue, highest},
            {with(others, {wildValue, CARDTYPE_GUID}), with(others, {highest, missingColor(others)})}};
  }
  const bool outOfReach =
      toBeat.cbSuitType == SUIT_ROCKET || (toBeat.cbSuitType == SUIT_BOMB && toBeat.HeadValue() >= highest);
  return only(outOfReach ? current : highest);
}

/// The type of the play that the cards make, if it may be played.
std::optional<int> playableType(CardList cards, const CARD_SUIT& toBeat, int wildValue) {
  CARD_SUIT play;
  if (!Rules::ConfirmCardsType(cards, play, {wildValue, CARDTYPE_GUID})) return std::nullopt;
  if (!toBeat.lstCards.IsEmpty() && !Rules::IsBiggerThan(play, toBeat)) return std::nullopt;
  return play.cbSuitType;
}

/// Tries every value and keeps two readings, of different types where it can, and otherwise high ones.
WildCardReadings searchReadings(const CardList& others, const CARD_SUIT& toBeat, int wildValue) {
  struct Reading {
    int value;
    int type;
  };
  std::vector<Reading> found;
  const bool leads = toBeat.lstCards.IsEmpty();
  // Values rise, so later finds are higher. On a lead, type A at 3, 4 and 5 keeps 3 and 5; type B
  // at 6 then replaces the 3, which leaves 6 and 5.
  for (int value = kThree; value <= kTwo; ++value) {
    const auto type = playableType(sortedWith(others, value), toBeat, wildValue);
    if (!type) continue;
    if (found.size() < 2) {
      found.push_back({value, *type});
    } else if (found[0].type == found[1].type && *type != found[0].type) {
      found[0] = {value, leads ? *type : found[0].type};
    } else if (!leads) {
      return only(wildValue);  // So many values fit that the wild card is just a wing.
    } else if (found[1].type == *type) {
      found[1].value = value;
    } else if (found[0].type == *type) {
      found[0].value = value;
    }
  }
  // A single fit is the answer without a question, and with none the card keeps the wild value.
  if (found.size() < 2) return only(found.empty() ? wildValue : found[0].value);
  return {PaiXing_General,
          {found[0].value, found[1].value},
          {sortedWith(others, found[0].value), sortedWith(others, found[1].value)}};
}

}  // namespace

WildCardReadings readWildCard(const CardList& selection, const CARD_SUIT& toBeat, int wildValue) {
  CardList others = selection;
  // The position belongs to the copy `others`, so the removal below leaves `selection` whole, and
  // its count still includes the wild card.
  const POSITION wildCard = findWildCard(others, wildValue);
  const int current = others.GetAt(wildCard).cbValue;
  others.RemoveAt(wildCard);
  if (others.IsEmpty()) return only(current);

  Rules::SortCards(others);
  return selection.GetCount() == kBombSize ? readFourCards(others, current, toBeat, wildValue)
                                           : searchReadings(others, toBeat, wildValue);
}

void setWildCard(CardList& selection, int value, int wildValue) {
  if (const POSITION wildCard = findWildCard(selection, wildValue))
    selection.GetAt(wildCard) = {value, CARDTYPE_GUID};
}

}  // namespace landlord
