// Sorting, queries, comparison and removal.
#include "rules/DudovOvaroverErove.h"

#include <algorithm>
#include <bitset>

#include "rules/Groups.h"

namespace landlord {
namespace {

// Cannot be mistaken for a real count, as there are only fifteen card values.
constexpr int kTooFewToCount = 255;

// Returns the first match from the head, or null. `GetNext` is called only to advance the
// position.
template <class Predicate>
POSITION findCard(const CardList& cards, Predicate matches) {
  POSITION position = cards.GetHeadPosition();
  while (position && !matches(cards.GetAt(position))) cards.GetNext(position);
  return position;
}

POSITION findWild(const CardList& cards) {
  return findCard(cards, [](const SSlandlordCard& card) { return card.IsWild(); });
}

/// The hand's card that a played card uses up.
POSITION findHeld(const CardList& hand, const SSlandlordCard& played) {
  return played.IsWild() ? findWild(hand) : hand.Find(played);
}

/// Takes the first wild card out; the result holds it, or nothing.
CardList takeWild(CardList& cards) {
  POSITION position = findWild(cards);
  if (!position) return {};
  CardList wild{cards.GetAt(position)};
  cards.RemoveAt(position);
  return wild;
}

void regroup(CardList& cards) {
  cards = CountGroups(cards, 4, CountGroups::Jokers::AsRocket).joined();
}

// Equal cards need not be neighbours: in 9 8 9 a search for two returns the second nine. A value
// held more often also matches, at its `count`-th card, so four of a kind answers a search for
// three.
POSITION findSame(const CardList& cards, POSITION start, int count) {
  const bool towardsTail = start == cards.GetHeadPosition();
  const auto after = [&](POSITION position) { return towardsTail ? position->next : position->prev; };
  for (POSITION first = start; first; first = after(first)) {
    int seen = 0;
    for (POSITION position = first; position; position = after(position))
      if (cards.GetAt(position).cbValue == cards.GetAt(first).cbValue && ++seen == count) return position;
  }
  return nullptr;
}

// How many equal cards a hand needs to top the play's main group. The default covers the plays
// built on fours.
int mainGroupWidth(int type) {
  switch (type) {
    case SUIT_SINGLE:
    case SUIT_SGL_TRACTOR: return 1;
    case SUIT_DOUBLE:
    case SUIT_DBL_TRACTOR: return 2;
    case SUIT_TRIPLE:
    case SUIT_TRI_AND_SGL:
    case SUIT_TRI_AND_DBL:
    case SUIT_TRI_TRACTOR:
    case SUIT_PLANE: return 3;
    default: return 4;
  }
}

}  // namespace

// Moves the cards and not the nodes, so a `POSITION` kept across the call may show another card
// afterwards.
void DudovOvaroverErove::SortCards(CardList& cards) {
  // Insertion sort: hands are short, and mostly sorted already.
  for (POSITION next = cards.GetHeadPosition(); next; next = next->next)
    for (POSITION at = next; at->prev && cards.GetAt(at) > cards.GetAt(at->prev); at = at->prev)
      std::swap(cards.GetAt(at), cards.GetAt(at->prev));
}

void DudovOvaroverErove::SortCardsWithGuid(CardList& cards) {
  // The wild card is taken out before sorting, which would otherwise place it by the value that it
  // shows. Further wild cards are sorted like any others.
  const CardList wild = takeWild(cards);
  SortCards(cards);
  cards.AddHead(wild);
}

void DudovOvaroverErove::SortCardsByTypeWithOutGuid(CardList& cards) {
  if (cards.GetCount() <= 2) return;
  SortCards(cards);
  regroup(cards);
}

void DudovOvaroverErove::SortCardsByType(CardList& cards) const {
  if (cards.GetCount() <= 2) return;
  SortCardsWithGuid(cards);
  // After `SortCardsWithGuid` the wild card is at the head. Under `PLAY_RULE_GUID` it sits out the
  // regrouping, so it cannot join a group, and then returns to the front.
  const CardList inFront = m_playRule == PLAY_RULE_GUID ? takeWild(cards) : CardList();
  regroup(cards);
  cards.AddHead(inFront);
}

POSITION DudovOvaroverErove::HaveFourSame(const CardList& cards, POSITION start) {
  return findSame(cards, start, 4);
}

POSITION DudovOvaroverErove::HaveThreeSame(const CardList& cards, POSITION start) {
  return findSame(cards, start, 3);
}

POSITION DudovOvaroverErove::HavePair(const CardList& cards, POSITION start) {
  return findSame(cards, start, 2);
}

bool DudovOvaroverErove::HaveFiveSame(const CardList& cards) {
  return findSame(cards, cards.GetHeadPosition(), 5) != nullptr;
}

int DudovOvaroverErove::GetExactlyCardLen(const CardList& cards, int value) {
  // Values outside the range count as 0, which `extendChain` relies on to stop below the three.
  if (value < kThree || value > kBigJoker) return 0;
  return static_cast<int>(std::ranges::count(cards, value, &SSlandlordCard::cbValue));
}

int DudovOvaroverErove::HaveGuidCard(const CardList& cards) {
  return static_cast<int>(std::ranges::count_if(cards, &SSlandlordCard::IsWild));
}

bool DudovOvaroverErove::HaveSomeCard(const CardList& cards, const SSlandlordCard& card) {
  return cards.Find(card) != nullptr;
}

// Each card is looked up on its own, so equal cards in `part` may match one and the same card of
// `whole`.
bool DudovOvaroverErove::IsCardsAllInAnotherCards(const CardList& part, const CardList& whole) {
  return !part.IsEmpty() && part.GetCount() <= whole.GetCount() &&
         std::ranges::all_of(part, [&](const SSlandlordCard& card) { return HaveSomeCard(whole, card); });
}

POSITION DudovOvaroverErove::GetPositionByValue(const CardList& cards, int value) {
  return findCard(cards, [value](const SSlandlordCard& card) { return card.cbValue == value; });
}

POSITION DudovOvaroverErove::GetPositionByCard(const CardList& cards, const SSlandlordCard& card) {
  // A card without a real colour or value finds nothing, even if the list holds its equal.
  const bool hasColor = card.cbColor >= CARDTYPE_DIAMOND && card.cbColor <= CARDTYPE_GUID;
  return hasColor && card.IsValid() ? cards.Find(card) : nullptr;
}

POSITION DudovOvaroverErove::GetPositionByQian(const CardList& cards) {
  return findCard(cards, [](const SSlandlordCard& card) { return card.cbValue <= kAce; });
}

int DudovOvaroverErove::GetCountByDiffCardValue(CardList& cards) {
  if (cards.GetCount() <= 1) return kTooFewToCount;
  SortCards(cards);
  // Indexed by card value; the validity check below also keeps the index within the set.
  std::bitset<kBigJoker + 1> seen;
  for (const SSlandlordCard& card : cards)
    if (card.IsValid()) seen[card.cbValue] = true;
  return static_cast<int>(seen.count());
}

// Nothing is used up between lookups, so two wild cards in the play can match a single one in the
// hand. `RemoveCardSuit` needs a separate card for each.
bool DudovOvaroverErove::IsValidCard(const CardList& hand, const CARD_SUIT& play) {
  return hand.GetCount() >= play.cbCardCount &&
         std::ranges::all_of(play.lstCards, [&](const SSlandlordCard& card) { return findHeld(hand, card); });
}

int DudovOvaroverErove::AddCards(CardList& cards, const CardList& more) {
  cards.AddTail(more);
  return cards.GetCount();
}

bool DudovOvaroverErove::CanShunPai(const CardList& hand, const CARD_SUIT& play) {
  if (play.cbSuitType == SUIT_ROCKET) return false;
  if (GetPositionByValue(hand, kBigJoker) && GetPositionByValue(hand, kSmallJoker)) return true;
  // Any four is enough here, without a look at its value, even when the play is itself a bomb.
  if (HaveFourSame(hand, hand.GetHeadPosition())) return true;

  const bool isChain = play.cbSuitType >= SUIT_SGL_TRACTOR && play.cbSuitType <= SUIT_PLANE;
  // Against a chain the search skips the jokers and twos at the front of the sorted hand, as they
  // cannot be part of one. Against a straight headed by a nine, a single ten is enough for a yes.
  for (POSITION position = isChain ? GetPositionByQian(hand) : hand.GetHeadPosition(); position;) {
    const int value = hand.GetNext(position).cbValue;
    if (value > play.HeadValue() && GetExactlyCardLen(hand, value) >= mainGroupWidth(play.cbSuitType))
      return true;
  }
  return false;
}

bool DudovOvaroverErove::IsBiggerThan(const CARD_SUIT& play, const CARD_SUIT& other) {
  // `operator>` compares card counts only for chains, so the other types get that check here.
  // Bombs are exempt: four cards may beat a longer straight.
  return (play.IsBomb() || play.cbCardCount == other.cbCardCount) && play > other;
}

bool DudovOvaroverErove::RemoveCardSuit(CardList& hand, const CARD_SUIT& play) {
  if (hand.GetCount() < play.cbCardCount) return false;
  // Works on a copy, so a card missing halfway through leaves the hand as it was. Each removal
  // also makes the next equal card of the play find a different one.
  CardList rest = hand;
  for (const SSlandlordCard& card : play.lstCards) {
    POSITION position = findHeld(rest, card);
    if (!position) return false;
    rest.RemoveAt(position);
  }
  hand = std::move(rest);
  return true;
}

}  // namespace landlord
