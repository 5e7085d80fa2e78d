/*
 * Completes a swept or tapped selection into a play by sorting its cards into groups of one value
 * and testing runs of those groups with the rules class. A sweep enters at completeSweep, which
 * tries the searches in a fixed order; the chain searches share findChain and differ in the Chain
 * that they pass to it. Nothing is remembered between calls: results leave through `out`, `found`
 * or `play`. The searches count on cards sorted from high to low.
 */
#include "table/controller/TouchCompletion.h"

#include <algorithm>
#include <vector>

#include "rules/DudovOvaroverErove.h"

namespace landlord::TouchCompletion {
namespace {

using Rules = DudovOvaroverErove;

struct Chain {
  int width;  ///< Cards of each value.
  int shortest;
  bool (*matches)(const CardList&);
};
constexpr Chain kStraight{1, 5, Rules::IsShunzi};
constexpr Chain kPairChain{2, 6, Rules::IsLiandui};
constexpr Chain kTripleChain{3, 6, Rules::IsTriTractor};

constexpr int kBombSize = 4;
constexpr int kMostSweptForTriple = 7;

struct Split {
  CardList groups;
  CardList rest;
};

/// Sets aside `width` cards of each value below the two that has as many.
Split splitGroups(const CardList& cards, int width) {
  Split split;
  for (const SSlandlordCard& card : cards) {
    // Counting within `groups` caps a value at `width` cards: with width 3, 8 8 8 8 puts three in
    // `groups` and the fourth in `rest`. Twos and higher values fail the first test and go to
    // `rest`.
    const bool joins = card.cbValue < kTwo && Rules::GetExactlyCardLen(cards, card.cbValue) >= width &&
                       Rules::GetExactlyCardLen(split.groups, card.cbValue) < width;
    (joins ? split.groups : split.rest).AddTail(card);
  }
  return split;
}

bool findChain(const CardList& cards, const Chain& chain, CardList& out) {
  const CardList grouped = splitGroups(cards, chain.width).groups;
  const std::vector<SSlandlordCard> row(grouped.begin(), grouped.end());
  const int count = grouped.GetCount();
  // Shortens by one value at a time and slides each length from the high end, so the first match
  // is the longest and, among those, the highest. With 9 9 8 8 7 7 5 5, eight cards fail on the
  // gap and the six from start 0 win.
  for (int length = count; length >= chain.shortest; length -= chain.width) {
    for (int start = 0; start + length <= count; start += chain.width) {
      CardList run(row.begin() + start, row.begin() + start + length);
      if (!chain.matches(run)) continue;
      out = std::move(run);
      return true;
    }
  }
  return false;
}

bool pairsUp(const CardList& cards) {
  return std::ranges::all_of(cards, [&](const SSlandlordCard& card) {
    return Rules::GetExactlyCardLen(cards, card.cbValue) % 2 == 0;
  });
}

}  // namespace

bool GetStraight(const CardList& cards, CardList& out) {
  return findChain(cards, kStraight, out);
}

bool GetLinkPair(const CardList& cards, CardList& out) {
  return findChain(cards, kPairChain, out);
}

bool GetPlane(const CardList& cards, CardList& out) {
  if (!findChain(cards, kTripleChain, out)) return false;
  const int triples = out.GetCount() / kTripleChain.width;
  const CardList wings = splitGroups(cards, kTripleChain.width).rest;
  // Two triples take two single wings, or four cards that pair up. With another number of wings
  // `out` stays the bare chain.
  if (wings.GetCount() == triples || (wings.GetCount() == 2 * triples && pairsUp(wings))) out = cards;
  return true;
}

bool GetThreeTake(const CardList& cards, CardList& out) {
  const auto [triples, rest] = splitGroups(cards, kTripleChain.width);
  // Several triples are left to GetPlane. Without a triple the search still succeeds, with just
  // the pair or the card.
  if (triples.GetCount() > kTripleChain.width || rest.IsEmpty()) return false;

  out = triples;
  CardList pairs = splitGroups(rest, kPairChain.width).groups;
  if (pairs.IsEmpty()) {
    out.AddTail(rest.GetTail());
  } else {
    // The groups keep the order of the cards, so the last two are the smallest pair.
    const SSlandlordCard second = pairs.RemoveTail();
    out.AddTail(CardList{pairs.GetTail(), second});
  }
  return true;
}

bool completeSweep(const CardList& cards, CardList& out) {
  const int count = cards.GetCount();
  if (count < kStraight.shortest) return false;
  // Pair chains go first because they may hold a straight too: 9 9 8 8 7 7 6 6 5 5 would otherwise
  // shrink to five cards.
  return GetLinkPair(cards, out) || GetStraight(cards, out) ||
         (count <= kMostSweptForTriple && GetThreeTake(cards, out)) || GetPlane(cards, out);
}

bool GetBomb(const CardList& hand, SSlandlordCard card, CardList& out) {
  out.RemoveAll();
  for (const SSlandlordCard& held : hand)
    if (held.cbValue == card.cbValue && !held.IsWild() && out.GetCount() < kBombSize) out.AddTail(held);
  return out.GetCount() == kBombSize;
}

bool GetDouble(const CardList& hand, SSlandlordCard card, CardList& out) {
  out.RemoveAll();
  const POSITION at = hand.Find(card);
  if (!at) return false;
  // Looking at direct neighbours is enough, because a sorted hand keeps equal values together.
  for (const POSITION neighbour : {at->next, at->prev}) {
    if (!neighbour || hand.GetAt(neighbour).cbValue != card.cbValue) continue;
    out = {card, hand.GetAt(neighbour)};
    return true;
  }
  return false;
}

Held HaveSomeCard(const CardList& cards, SSlandlordCard card, SSlandlordCard& found) {
  const POSITION at = Rules::GetPositionByValue(cards, card.cbValue);
  if (!at) return Held::No;
  found = cards.GetAt(at);
  return found == card ? Held::Exactly : Held::ValueOnly;
}

bool buildAround(const CardList& tapped, CardList& play) {
  for (const SSlandlordCard& card : tapped) {
    SSlandlordCard found;
    // Replacements made before this return stay in `play`, so it is of use to the caller only on
    // true.
    if (HaveSomeCard(play, card, found) == Held::No) return false;
    play.GetAt(play.Find(found)) = card;
  }
  return true;
}

}  // namespace landlord::TouchCompletion
