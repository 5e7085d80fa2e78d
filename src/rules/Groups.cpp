/*
 * Splits card lists into groups of equal value and cuts chains or runs of one value out of them.
 * Both group constructors drain their own copy of the list from its head: they count the head
 * value, move that many cards to the list for that group size, and go on until nothing is left.
 * The chain functions read a list in place and build a new one, so the caller's cards stay as they
 * were.
 */
#include "rules/Groups.h"

#include <algorithm>

#include "rules/DudovOvaroverErove.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;

// The position is looked up again for each card because RemoveAt uses up the old one. `from` must
// hold at least `count` cards of the value, since the position is used untested.
void moveValue(CardList& from, CardList& to, int value, int count) {
  for (; count > 0; --count) {
    POSITION position = Rules::GetPositionByValue(from, value);
    to.AddTail(from.GetAt(position));
    from.RemoveAt(position);
  }
}

// Both jokers are looked up before either moves, so a lone joker stays in `from` and is grouped
// like other cards.
void moveRocket(CardList& from, CardList& to) {
  if (!Rules::GetPositionByValue(from, kBigJoker) || !Rules::GetPositionByValue(from, kSmallJoker)) return;
  moveValue(from, to, kBigJoker, 1);
  moveValue(from, to, kSmallJoker, 1);
}

int countOfHeadValue(const CardList& cards) {
  return static_cast<int>(std::ranges::count(cards, cards.GetHead().cbValue, &SSlandlordCard::cbValue));
}

}  // namespace

CountGroups::CountGroups(CardList cards, int largest, Jokers jokers) {
  if (jokers == Jokers::AsRocket) moveRocket(cards, rocket);
  CardList* const bySize[] = {&singles, &pairs, &triples, &fours};
  while (!cards.IsEmpty()) {
    // With `largest` 3, four equal cards give a triple on one pass and a single on the next.
    // `largest` must be 1 to 4, because `size - 1` indexes `bySize`.
    const int size = std::min(countOfHeadValue(cards), largest);
    moveValue(cards, *bySize[size - 1], cards.GetHead().cbValue, size);
  }
}

CardList CountGroups::joined() const {
  return rocket + fours + triples + pairs + singles;
}

HandGroups::HandGroups(CardList hand, int wildValue) {
  Rules::SortCards(hand);
  moveRocket(hand, rocket);
  CardList* const bySize[] = {&singles, &pairs, &triples, &hardBombs};
  while (!hand.IsEmpty()) {
    // Wild cards sort first within a value, so they are the ones that five or more of a value shed.
    const SSlandlordCard head = hand.GetHead();
    const int held = countOfHeadValue(hand);
    // A value held six times sheds two singles on two passes; the four that remain then form one
    // group of four.
    const int size = held > 4 ? 1 : held;
    // Since wild cards come first within a value, the head card alone tells whether the four
    // contain one. Four of the wild value itself count as a hard bomb.
    const bool isSoftBomb = size == 4 && head.IsWild() && head.cbValue != wildValue;
    moveValue(hand, isSoftBomb ? softBombs : *bySize[size - 1], head.cbValue, size);
  }
}

CardList walkChain(const CardList& cards, POSITION start, Direction direction, int width, int count) {
  CardList chain;
  if (!start) return chain;
  const bool up = direction == Direction::Up;
  int expected = cards.GetAt(start).cbValue;
  for (POSITION position = start; position && chain.GetCount() < count && expected <= kAce;) {
    const SSlandlordCard& card = up ? cards.GetPrev(position) : cards.GetNext(position);
    // Skipping passes over surplus copies: at width 2, 9 9 9 8 8 gives 9 9 8 8. After a gap
    // nothing matches `expected` again, so the chain comes back short and the caller has to check
    // its length.
    if (card.cbValue != expected) continue;
    up ? chain.AddHead(card) : chain.AddTail(card);
    if (chain.GetCount() % width == 0) expected += static_cast<int>(direction);
  }
  return chain;
}

CardList lowestChainAbove(const CardList& cards, int floor, int width, int count) {
  // Tops are tried upwards, so the first full chain is the lowest. A value that is not held gives
  // a null position, for which walkChain returns no cards.
  for (int top = floor + 1; top <= kAce; ++top) {
    CardList chain = walkChain(cards, Rules::GetPositionByValue(cards, top), Direction::Down, width, count);
    if (chain.GetCount() == count) return chain;
  }
  return {};
}

CardList cardsOfValue(const CardList& cards, int value) {
  CardList found;
  for (const SSlandlordCard& card : cards)
    if (card.cbValue == value) found.AddTail(card);
  return found;
}

CardList firstCards(CardList cards, int count) {
  while (cards.GetCount() > count) cards.RemoveTail();
  return cards;
}

CardList lastCards(CardList cards, int count) {
  while (cards.GetCount() > count) cards.RemoveHead();
  return cards;
}

CardList operator+(CardList cards, const CardList& more) {
  cards.AddTail(more);
  return cards;
}

CARD_SUIT makePlay(SUIT_TYPE type, CardList cards) {
  if (cards.IsEmpty()) return {};
  return {static_cast<std::uint8_t>(cards.GetCount()), type, std::move(cards)};
}

}  // namespace landlord
