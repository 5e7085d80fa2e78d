// Which play a set of cards is.
#include <algorithm>
#include <iterator>

#include "rules/DudovOvaroverErove.h"
#include "rules/Groups.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;

bool isOneOf(int count, std::initializer_list<int> counts) {
  return std::ranges::find(counts, count) != counts.end();
}

int valueAt(const CardList& cards, int index) {
  return std::next(cards.begin(), index)->cbValue;
}

/// Whether `groups` groups of `width` equal values follow each other from index `first`.
bool hasGroups(const CardList& cards, int first, int width, int groups = 1) {
  // The caller must make sure that `first + width * groups` cards exist, since the iterator is not
  // checked. Zero groups pass, which IsPlane_Fifteen uses when no pair precedes the triples. The
  // groups' values are not compared with each other.
  auto card = std::next(cards.begin(), first);
  for (int group = 0; group < groups; ++group) {
    const int value = card->cbValue;
    for (int i = 0; i < width; ++i)
      if ((card++)->cbValue != value) return false;
  }
  return true;
}

/// Whether the values fall by one after every `width` cards.
bool fallsEvenly(const CardList& cards, int width) {
  // With width 2 and a 9 at the head, indices 0 and 1 must be 9, 2 and 3 must be 8, and so on. An
  // empty list passes, so callers test the length themselves.
  int index = 0;
  for (const SSlandlordCard& card : cards)
    if (card.cbValue != cards.GetHead().cbValue - index++ / width) return false;
  return true;
}

// For pair chains of at least three values this asks for 6 cards or more; 7 fails on the
// remainder. In a sorted list the head is the highest value, so testing it alone keeps values
// above the ace out.
bool canBeChain(const CardList& cards, int width, int shortest) {
  return cards.GetCount() >= shortest * width && cards.GetCount() % width == 0 &&
         cards.GetHead().cbValue <= kAce;
}

void moveToHead(CardList& cards, int first, int count) {
  // The rotation keeps the order of the other cards: 9 9 5 5 5 with `first` 2 and `count` 3
  // becomes 5 5 5 9 9.
  std::rotate(cards.begin(), std::next(cards.begin(), first), std::next(cards.begin(), first + count));
}

/// Puts the first group of `width` equal values at the head, if there is one.
bool leadWithGroup(CardList& cards, int width) {
  for (int first = 0; first + width <= cards.GetCount(); ++first) {
    if (!hasGroups(cards, first, width)) continue;
    moveToHead(cards, first, width);
    return true;
  }
  return false;
}

SUIT_TYPE typeOfTwo(const CardList& cards) {
  // Sorting puts the big joker first, so one order is enough to test.
  if (valueAt(cards, 0) == kBigJoker && valueAt(cards, 1) == kSmallJoker) return SUIT_ROCKET;
  return hasGroups(cards, 0, 2) ? SUIT_DOUBLE : SUIT_NONE;
}

// Four equal cards are a soft bomb if a wild card is among them, unless their value is the wild
// value itself, which makes them a plain bomb.
SUIT_TYPE typeOfFour(CardList& cards, int wildValue) {
  if (hasGroups(cards, 0, 4))
    return Rules::HaveGuidCard(cards) > 0 && valueAt(cards, 0) != wildValue ? SUIT_SOFT_BOMB : SUIT_BOMB;
  return leadWithGroup(cards, 3) ? SUIT_TRI_AND_SGL : SUIT_NONE;
}

SUIT_TYPE typeOfFive(CardList& cards) {
  // In a sorted list equal ends mean five equal cards. The next test would otherwise take them for
  // a triple with a pair.
  if (valueAt(cards, 0) == valueAt(cards, 4)) return SUIT_NONE;
  if (hasGroups(cards, 0, 3) && hasGroups(cards, 3, 2)) return SUIT_TRI_AND_DBL;
  // A pair of higher value sorts before the triple. The triple is moved to the front so that the
  // play's first card carries its main value.
  if (hasGroups(cards, 0, 2) && hasGroups(cards, 2, 3)) {
    moveToHead(cards, 2, 3);
    return SUIT_TRI_AND_DBL;
  }
  return Rules::IsShunzi(cards) ? SUIT_SGL_TRACTOR : SUIT_NONE;
}

/// Six or more cards. No set passes two of these tests, except that a plane wins over the later ones.
SUIT_TYPE typeOfMany(CardList& cards) {
  // Four equal cards among six decide first and go to the head. The list is reordered only if such
  // a group is found.
  if (cards.GetCount() == 6 && leadWithGroup(cards, 4)) return SUIT_FOUR_AND_TWO;
  if (Rules::IsShunzi(cards)) return SUIT_SGL_TRACTOR;
  if (Rules::IsLiandui(cards)) return SUIT_DBL_TRACTOR;
  if (Rules::IsPlane(cards) || Rules::IsPlane_Fifteen(cards)) return SUIT_PLANE;
  if (Rules::IsFalseBomb(cards)) return SUIT_FOUR_AND_TWO;
  return Rules::IsTriTractor(cards) ? SUIT_TRI_TRACTOR : SUIT_NONE;
}

SUIT_TYPE typeOf(CardList& cards, int wildValue) {
  constexpr int kLargestHand = 20;
  // The helpers index cards without checking the length, so the exact count has to select them.
  switch (cards.GetCount()) {
    case 0: return SUIT_NONE;
    case 1: return SUIT_SINGLE;
    case 2: return typeOfTwo(cards);
    case 3: return hasGroups(cards, 0, 3) ? SUIT_TRIPLE : SUIT_NONE;
    case 4: return typeOfFour(cards, wildValue);
    case 5: return typeOfFive(cards);
    default: return cards.GetCount() <= kLargestHand ? typeOfMany(cards) : SUIT_NONE;
  }
}

}  // namespace

// Even on false, `cards` has been sorted and perhaps regrouped and the play's count is set, while
// its type and list are untouched. On success the cards are put in front of what the play's list
// holds, so it should start empty.
bool DudovOvaroverErove::ConfirmCardsType(CardList& cards, CARD_SUIT& play, const SSlandlordCard& wild) {
  SortCards(cards);
  play.cbCardCount = static_cast<std::uint8_t>(cards.GetCount());
  const SUIT_TYPE type = typeOf(cards, wild.cbValue);
  if (type == SUIT_NONE) return false;
  play.cbSuitType = type;
  play.lstCards.AddHead(cards);
  return true;
}

bool DudovOvaroverErove::ConstructCardSuit(CardList& cards, CARD_SUIT& play, const SSlandlordCard& wild) {
  return !cards.IsEmpty() && ConfirmCardsType(cards, play, wild);
}

bool DudovOvaroverErove::IsShunzi(const CardList& cards) {
  return canBeChain(cards, 1, kShortestStraight) && cards.GetCount() <= kAce && fallsEvenly(cards, 1);
}

bool DudovOvaroverErove::IsLiandui(const CardList& cards) {
  return canBeChain(cards, 2, kShortestPairChain) && fallsEvenly(cards, 2);
}

bool DudovOvaroverErove::IsTriTractor(const CardList& cards) {
  const int triples = cards.GetCount() / 3;
  return canBeChain(cards, 3, kShortestTripleChain) && hasGroups(cards, 0, 3, triples) &&
         cards.GetHead().cbValue - cards.GetTail().cbValue == triples - 1;
}

bool DudovOvaroverErove::IsPlane(CardList& cards) {
  // Each link has four cards with a single wing or five with a pair, hence these sizes. Four cards
  // are left to typeOfFour.
  if (!isOneOf(cards.GetCount(), {5, 8, 10, 12, 15, 16, 20}) || HaveFiveSame(cards)) return false;
  // The limit of 3 turns four equal cards into a triple and a single, so the fourth can serve as a
  // wing. The jokers stay separate singles for the same purpose.
  const CountGroups groups(cards, 3, CountGroups::Jokers::AsSingles);
  // The caller's list is regrouped before the tests below, so it changes even when the result is
  // false.
  cards = groups.triples + groups.singles + groups.pairs;

  const int triples = groups.triples.GetCount() / 3;
  // Every triple has to belong to the chain; one of an unconnected value makes the test fail.
  if (triples == 0 || !fallsEvenly(groups.triples, 3)) return false;
  if (cards.GetCount() > 5 && cards.GetHead().cbValue > kAce) return false;
  // Cards are counted here, not groups: 9 9 9 8 8 8 4 4 has two triples and two cards in pairs, so
  // the fours pass as two single wings. With 4 4 3 3 the four cards equal 2 * 2 and pass as pair
  // wings.
  const bool hasSingleWings = groups.singles.GetCount() + groups.pairs.GetCount() == triples;
  const bool hasPairWings = groups.singles.IsEmpty() && groups.pairs.GetCount() == 2 * triples;
  return hasSingleWings || hasPairWings;
}

bool DudovOvaroverErove::IsPlane_Fifteen(CardList& cards) {
  constexpr int kLinks = 3;
  if (cards.GetCount() != kLinks * 5) return false;
  // `pairsBefore` is the number of pair wings that sort above the triples. For K K 9 9 9 8 8 8 7 7
  // 7 4 4 3 3 it is 1: the triples start at index 2, 9 - 7 is 2, and two pairs follow from index
  // 11.
  for (int pairsBefore = 0; pairsBefore <= kLinks; ++pairsBefore) {
    // The first layout whose opening fits decides.
    const int first = 2 * pairsBefore;
    const int openingTriples = pairsBefore == 0 ? kLinks : 1;
    if (!hasGroups(cards, 0, 2, pairsBefore) || !hasGroups(cards, first, 3, openingTriples)) continue;

    const int top = valueAt(cards, first);
    const bool isPlane = top <= kAce && hasGroups(cards, first, 3, kLinks) &&
                         top - valueAt(cards, first + 3 * (kLinks - 1)) == kLinks - 1 &&
                         hasGroups(cards, first + 3 * kLinks, 2, kLinks - pairsBefore);
    // The cards move only on success, so a failed test leaves their order alone.
    if (isPlane) moveToHead(cards, first, 3 * kLinks);
    return isPlane;
  }
  return false;
}

bool DudovOvaroverErove::IsFalseBomb(CardList& cards) {
  if (cards.GetCount() != 8 || !HaveFourSame(cards, cards.GetHeadPosition())) return false;
  const CountGroups groups(cards, 4, CountGroups::Jokers::AsRocket);
  cards = groups.joined();
  // Both counts are cards: 9 9 9 9 5 5 3 3 gives 4 and 4 and passes, while two groups of four give
  // 8 and 0 and fail. The list has been regrouped in either case.
  return groups.fours.GetCount() == 4 && groups.pairs.GetCount() == 4;
}

bool DudovOvaroverErove::IsSuperPlane_Twelve(CardList& cards) {
  if (cards.GetCount() != 12) return false;
  const CountGroups groups(cards, 4, CountGroups::Jokers::AsSingles);
  cards = groups.joined();

  const CardList& fours = groups.fours;
  // The groups of four are in value order, so a difference of 1 between the ends means exactly two
  // of them with neighbouring values.
  if (fours.IsEmpty() || fours.GetHead().cbValue - fours.GetTail().cbValue != 1) return false;
  const bool onlyPairs = groups.singles.IsEmpty() && groups.triples.IsEmpty();
  const int wings = cards.GetCount() - fours.GetCount();
  return wings == (onlyPairs ? fours.GetCount() : fours.GetCount() / 2);
}

}  // namespace landlord
