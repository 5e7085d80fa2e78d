// Completing the cards that a player has raised.
#include <algorithm>

#include "rules/DudovOvaroverErove.h"
#include "rules/Groups.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;

/// Swaps selected cards in for unselected ones of the same value, so that the player's choice stays raised.
CardList preferSelected(CardList cards, const CardList& selection) {
  // A selected card that is already in the list stays put, and one whose value the list lacks
  // changes nothing. If the list has the seven of clubs and the player raised the seven of hearts,
  // the heart takes the club's place, so the order by value holds.
  for (const SSlandlordCard& chosen : selection) {
    if (cards.Find(chosen)) continue;
    const auto other = std::ranges::find_if(cards, [&](const SSlandlordCard& card) {
      // Passing over cards that are selected themselves keeps one raised card from pushing out
      // another of the same value.
      return card.cbValue == chosen.cbValue && !selection.Find(card);
    });
    if (other != cards.end()) *other = chosen;
  }
  return cards;
}

/// Lengthens a sorted chain over the values that the hand holds exactly `width` times.
void extendChain(CardList& chain, const CardList& hand, Direction direction, int width) {
  // The chain must have cards; its head is the highest value and its tail the lowest. With width
  // 1, a chain headed by a nine and a hand with one ten, one jack and two queens, the ten and the
  // jack are added and the queens end the walk. Downwards the loop ends below the three at the
  // latest, because `GetExactlyCardLen` gives 0 there.
  const bool up = direction == Direction::Up;
  const int step = static_cast<int>(direction);
  const int end = (up ? chain.GetHead() : chain.GetTail()).cbValue;
  for (int value = end + step; value <= kAce && Rules::GetExactlyCardLen(hand, value) == width; value += step)
    up ? chain.AddHead(cardsOfValue(hand, value)) : chain.AddTail(cardsOfValue(hand, value));
}

// The list comes by value because counting sorts what it is given. Fewer than two cards count as
// 255 values and so fail.
bool hasTwoValues(CardList selection, int mostCards) {
  return selection.GetCount() <= mostCards && Rules::GetCountByDiffCardValue(selection) == 2;
}

// Also true for three or four of a value, which is why `GetSuitForFirstRing` asks `holdsTriple`
// first.
bool holdsPair(const CardList& cards) {
  return Rules::HavePair(cards, cards.GetHeadPosition()) != nullptr;
}

bool holdsTriple(const CardList& cards) {
  return Rules::HaveThreeSame(cards, cards.GetHeadPosition()) != nullptr;
}

bool found(const CARD_SUIT& play) {
  return !play.lstCards.IsEmpty();
}

/// Completes a selection towards beating a play. A cleared play means "no completion".
class Answer {
 public:
  // Reads the selection's head and tail, so the selection must not be empty;
  // `GetSuitToKillByAppointedCards` checks that. Hand and selection are kept by reference and must
  // outlive the object.
  Answer(const CardList& hand, const CARD_SUIT& toBeat, CardList& selection)
      : _hand(hand),
        _groups(hand, kNoCard),
        _selection(selection),
        _first(selection.GetHead()),
        _last(selection.GetTail()),
        _selected(selection.GetCount()),
        _count(toBeat.cbCardCount),
        _head(toBeat.HeadValue()) {}

  // Picks the completion by the type to beat. Singles and the rocket fall through to the default
  // and get none.
  CARD_SUIT to(int type) {
    switch (type) {
      case SUIT_DOUBLE: return toPair();
      case SUIT_TRIPLE: return _selected == 1 ? tripleOf(_first) : _selected == 2 ? bomb() : CARD_SUIT();
      case SUIT_TRI_AND_SGL: return toTripleWithOne();
      case SUIT_TRI_AND_DBL: return toTripleWithPair();
      // A lone raised card is both first and last, goes to `bomb()` and fails the count check
      // there, so it never completes a straight.
      case SUIT_SGL_TRACTOR: return _first.cbValue == _last.cbValue ? bomb() : toStraight();
      case SUIT_DBL_TRACTOR: return toPairChain();
      case SUIT_TRI_TRACTOR:
      case SUIT_PLANE: return toTripleChain();
      case SUIT_BOMB:
      case SUIT_SOFT_BOMB: return _first.cbValue > _head ? bomb() : CARD_SUIT();
      case SUIT_FOUR_AND_TWO:
      case SUIT_SUPER_PLANE: return bomb();
      default: return {};
    }
  }

 private:
  static CARD_SUIT groupOf(const CardList& group, SUIT_TYPE type, SSlandlordCard card) {
    return group.Find(card) ? makePlay(type, cardsOfValue(group, card.cbValue)) : CARD_SUIT();
  }

  CARD_SUIT tripleOf(SSlandlordCard card) const {
    return card.cbValue > _head ? groupOf(_groups.triples, SUIT_TRIPLE, card) : CARD_SUIT();
  }

  /// The bomb that a selection asks for by beginning and ending in it.
  CARD_SUIT bomb() const {
    // A lone card equals itself, hence the count check. Cards between the first and the last are
    // not compared.
    if (_selected < 2 || _first.cbValue != _last.cbValue) return {};
    return groupOf(_groups.hardBombs, SUIT_BOMB, _first);
  }

  // A first card above the head gives a pair: a ready one if possible, else one split from a
  // triple or, from the ace up, from a four. Failing that, two raised cards of one value ask for
  // the bomb, whatever their value. With four nines in `hardBombs`, one raised nine gives nothing
  // and two give the bomb.
  CARD_SUIT toPair() const {
    if (_first.cbValue > _head) {
      if (_groups.pairs.Find(_first)) return groupOf(_groups.pairs, SUIT_DOUBLE, _first);
      // Aces and twos are worth more as pairs than as a bomb.
      const bool splitsBomb = _first.cbValue >= kAce && _groups.hardBombs.Find(_first);
      const CardList group = cardsOfValue(splitsBomb ? _groups.hardBombs : _groups.triples, _first.cbValue);
      // The raised card stays in the pair and a neighbour joins it: the next card or, if the
      // raised one ends the group, the one before.
      if (POSITION position = group.Find(_first))
        return makePlay(SUIT_DOUBLE, {_first, group.GetAt(position->next ? position->next : position->prev)});
    }
    if (_selected < 2 || std::next(_selection.begin())->cbValue != _first.cbValue) return {};
    return groupOf(_groups.hardBombs, SUIT_BOMB, _first);
  }

  // Offers the triple alone, without its single. With a jack and a queen raised, the jacks are
  // tried first and then the queens; two cards of one value that yield no triple ask for the bomb.
  CARD_SUIT toTripleWithOne() const {
    if (_selected != 2) return {};
    if (CARD_SUIT triple = tripleOf(_first); found(triple)) return triple;
    return _first.cbValue == _last.cbValue ? bomb() : tripleOf(_last);
  }

  // The last raised card decides. If it belongs to a pair, that pair is offered whatever its
  // value, since only the triple is compared with the head; otherwise its triple must exceed the
  // head.
  CARD_SUIT toTripleWithPair() const {
    if (_selected != 1 && _selected != 3 && _selected != 4) return {};
    return _groups.pairs.Find(_last) ? groupOf(_groups.pairs, SUIT_DOUBLE, _last) : tripleOf(_last);
  }

  // Sorts the caller's selection in place. `_first` and `_last` are copies made before that, so
  // they still tell in which direction the cards were raised.
  CARD_SUIT toStraight() {
    Rules::SortCards(_selection);
    const SSlandlordCard highest = _selection.GetHead();
    const SSlandlordCard lowest = _selection.GetTail();
    // Against a straight from four to eight the head is 6 and the count 5, so 6 - 5 + 1 = 2 is its
    // four: no higher straight of that length holds a four or less. A raised five and ten are 3
    // and 8, and a difference of 5 is too wide for five cards.
    if (lowest.cbValue <= _head - _count + 1 || highest.cbValue - lowest.cbValue >= _count) return {};

    CardList chain = _last.cbValue > _first.cbValue
                         ? walkChain(_hand, _hand.Find(lowest), Direction::Up, 1, _count)
                         : walkChain(_hand, _hand.Find(highest), Direction::Down, 1, _count);
    // A walk that falls short or ends too low gives way to the lowest straight that wins. Against
    // four to eight, with a six and then a five raised, walking down from the six meets four
    // values at most, so five to nine is tried next.
    if (chain.GetCount() != _count || chain.GetHead().cbValue <= _head)
      chain = lowestChainAbove(_hand, _head, 1, _count);
    return makePlay(SUIT_SGL_TRACTOR, preferSelected(chain, _selection));
  }

  /// Whether the chain meets every selected card's value, reading the selection from its end.
  bool meetsSelection(const CardList& chain) const {
    // The chain runs from high to low while the selection is read from tail to head, so falling
    // values cannot match. For a chain of nines, eights and sevens, raising a seven and then a
    // nine passes; a nine and then a seven fails, as no nine follows the sevens. A chain card
    // matches at most one selected card.
    POSITION reading = _selection.GetTailPosition();
    for (const SSlandlordCard& card : chain)
      if (reading && card.cbValue == _selection.GetAt(reading).cbValue) reading = reading->prev;
    return !reading;
  }

  /// The lowest chain that beats the play and suits the player.
  template <class Predicate>
  CardList chainWhere(const CardList& cards, int width, Predicate suits) const {
    // Each retry asks for a chain above the previous head, so the search climbs until one suits or
    // none is left.
    CardList chain = lowestChainAbove(cards, _head, width, _count);
    while (!chain.IsEmpty() && !suits(chain))
      chain = lowestChainAbove(cards, chain.GetHead().cbValue, width, _count);
    return chain;
  }

  /// From the hand's first card of value `top` towards its tail, the pairs of `top` and each next lower
  /// value, a pair being two neighbouring cards. A wild card that sorts apart from its value pairs with
  /// nothing, so a natural pair is taken before it.
  CardList pairWalk(int top) const {
    CardList chain;
    int expected = top;
    for (POSITION position = Rules::GetPositionByValue(_hand, top); position && chain.GetCount() < _count;) {
      const SSlandlordCard& card = _hand.GetNext(position);
      // `GetNext` has already moved on, so a null position means that this card is the last and
      // has no partner. For 9 9 9 8 8 7 and a top of nine, the third nine is passed over because
      // an eight is expected by then, and the lone seven is left out.
      if (card.cbValue != expected || !position || _hand.GetAt(position).cbValue != expected) continue;
      chain.AddTail(card);
      chain.AddTail(_hand.GetNext(position));
      --expected;
    }
    // A missing pair leaves the chain short, and `toPairChain` then rejects it by its count.
    return chain;
  }

  // Tops are tried from just above the head to the ace, so the first full chain that fits the
  // selection is also the lowest. If none fits, the selection may still ask for a bomb.
  CARD_SUIT toPairChain() const {
    if (_selected < 2 || _last.cbValue <= _head) return {};
    for (int top = _head + 1; top <= kAce; ++top) {
      const CardList chain = pairWalk(top);
      if (chain.GetCount() == _count && meetsSelection(chain))
        return makePlay(SUIT_DBL_TRACTOR, preferSelected(chain, _selection));
    }
    return bomb();
  }

  // Only the value under the cursor has to occur in the chain; the other raised cards are not
  // checked.
  CARD_SUIT toTripleChain() const {
    const auto holdsCursor = [this](const CardList& cards) {
      return Rules::GetPositionByValue(cards, _last.cbValue) != nullptr;
    };
    return makePlay(SUIT_TRI_TRACTOR, chainWhere(_groups.triples, 3, holdsCursor));
  }

  const CardList& _hand;
  HandGroups _groups;
  CardList& _selection;
  SSlandlordCard _first;
  SSlandlordCard _last;
  int _selected;
  int _count;
  int _head;
};

}  // namespace

// The early return leaves the result alone; after it the result is replaced, even when nothing
// fits. The new play is complete before the assignment, so `result` may be the same object as
// `toBeat`.
bool DudovOvaroverErove::GetSuitToKillByAppointedCards(const CardList& hand, CARD_SUIT& result,
                                                       const CARD_SUIT& toBeat, CardList& selection) {
  if (hand.IsEmpty() || toBeat.lstCards.IsEmpty() || selection.IsEmpty()) return false;
  result = Answer(hand, toBeat, selection).to(toBeat.cbSuitType);
  return found(result);
}

// A hand that forms one whole play is handled first. Otherwise the raised cards choose the steps:
// a triple, then a pair, then distinct values. The cursor comes separately because sorting the
// selection loses its place.
bool DudovOvaroverErove::GetSuitForFirstRing(CardList& hand, CARD_SUIT& result, CardList& selection,
                                             SSlandlordCard cursor) {
  if (ConstructCardSuit(hand, result, {}))
    return selection.GetCount() >= 2 &&
           (result.cbSuitType == SUIT_SGL_TRACTOR || hand.GetCount() <= kShortestStraight);
  if (selection.GetCount() < 3) return false;

  // The recognisers may have regrouped the hand, and chains are walked by value.
  SortCards(hand);
  SortCards(selection);
  if (holdsTriple(selection))
    return GetTriAndDblByCards(hand, selection, cursor, result) ||
           GetTriTractorByCards(hand, selection, cursor, result);
  if (holdsPair(selection))
    return GetDblTractorByCards(hand, selection, cursor, result) ||
           GetTriAndDblByCards(hand, selection, cursor, result) ||
           GetTriAndSglByCards(hand, selection, cursor, result);
  if (selection.GetCount() < kShortestStraight) return GetSglTractorByCards(hand, selection, cursor, result);
  if (!IsShunzi(selection)) return false;
  StrengthenSglTractor(hand, selection, cursor, result);
  return true;
}

bool DudovOvaroverErove::GetTriAndSglByCards(const CardList& hand, const CardList& selection,
                                             SSlandlordCard /*cursor*/, CARD_SUIT& result) {
  if (!hasTwoValues(selection, 4)) return false;
  const SSlandlordCard high = selection.GetHead();
  const SSlandlordCard low = selection.GetTail();
  // Tries three of the higher value with the lower card, then three of the lower with the higher
  // card. With K 5 5 raised from two kings and three fives, the first candidate has only three
  // cards and the second is 5 5 5 K.
  for (const CardList& cards : {firstCards(cardsOfValue(hand, high.cbValue), 3) + CardList{low},
                                lastCards(cardsOfValue(hand, low.cbValue), 3) + CardList{high}}) {
    if (cards.GetCount() < 4 || !IsCardsAllInAnotherCards(selection, cards)) continue;
    result = makePlay(SUIT_TRI_AND_SGL, cards);
    return true;
  }
  return false;
}

bool DudovOvaroverErove::GetTriAndDblByCards(const CardList& hand, const CardList& selection,
                                             SSlandlordCard /*cursor*/, CARD_SUIT& result) {
  if (!hasTwoValues(selection, 5)) return false;
  const CardList high = cardsOfValue(hand, selection.GetHead().cbValue);
  const CardList low = cardsOfValue(hand, selection.GetTail().cbValue);
  // If the hand holds three of both values, the higher one becomes the triple.
  const bool tripleIsHigh = high.GetCount() >= 3;
  const CardList triple = firstCards(tripleIsHigh ? high : low, 3);
  CardList wings = tripleIsHigh ? low : high;
  if (triple.GetCount() < 3 || wings.GetCount() < 2) return false;

  CardList pair = cardsOfValue(selection, wings.GetHead().cbValue);
  if (pair.GetCount() == 1) {
    // The raised wing card leaves the candidates first, or it could be picked again as its own
    // partner. At least one candidate remains, since two were required above.
    if (POSITION chosen = wings.Find(pair.GetHead())) wings.RemoveAt(chosen);
    pair.AddTail(wings.GetHead());
  } else {
    pair = tripleIsHigh ? lastCards(pair, 2) : firstCards(pair, 2);
    // Turns down a selection with a third wing card, which the cut to two has dropped.
    if (!IsCardsAllInAnotherCards(selection, triple + pair)) return false;
  }
  result = makePlay(SUIT_TRI_AND_DBL, triple + pair);
  return true;
}

bool DudovOvaroverErove::GetDblTractorByCards(const CardList& hand, const CardList& selection,
                                              SSlandlordCard /*cursor*/, CARD_SUIT& result) {
  if (selection.IsEmpty() || holdsTriple(selection)) return false;
  for (int top = selection.GetHead().cbValue; top <= kAce; ++top) {
    // The chain spans all raised values, or the shortest legal length if that is more. Nine down
    // to six gives 7 - 4 + 1 = 4 values; with a ten on top it takes five, so that it still reaches
    // the six.
    const int count = 2 * std::max(kShortestPairChain, top - selection.GetTail().cbValue + 1);
    CardList chain = walkChain(hand, GetPositionByValue(hand, top), Direction::Down, 2, count);
    if (chain.GetCount() < count) continue;
    // Lengthening adds only values held exactly twice, so it takes no pair out of a triple or a
    // four.
    extendChain(chain, hand, Direction::Up, 2);
    extendChain(chain, hand, Direction::Down, 2);
    result = makePlay(SUIT_DBL_TRACTOR, preferSelected(chain, selection));
    return true;
  }
  return false;
}

bool DudovOvaroverErove::GetSglTractorByCards(CardList& hand, const CardList& selection,
                                              SSlandlordCard cursor, CARD_SUIT& result) {
  if (selection.IsEmpty() || holdsPair(selection)) return false;
  SortCards(hand);
  // The walk starts at the raised end opposite the cursor: with five to seven raised and the
  // cursor on the seven, it goes up from the five. Any other cursor means down from the highest.
  const bool up = cursor.cbValue == selection.GetHead().cbValue;
  POSITION start = GetPositionByValue(hand, (up ? selection.GetTail() : selection.GetHead()).cbValue);
  const CardList chain = walkChain(hand, start, up ? Direction::Up : Direction::Down, 1, kShortestStraight);
  if (chain.GetCount() < kShortestStraight) return false;
  result = makePlay(SUIT_SGL_TRACTOR, preferSelected(chain, selection));
  return true;
}

bool DudovOvaroverErove::GetTriTractorByCards(const CardList& hand, const CardList& selection,
                                              SSlandlordCard cursor, CARD_SUIT& result) {
  // In a sorted selection this is the last card of the three, the right start for a walk upwards.
  POSITION third = HaveThreeSame(selection, selection.GetHeadPosition());
  if (!third) return false;
  // Either way the walk starts at the far side of the triple, so that it collects all of it.
  const SSlandlordCard card = selection.GetAt(third);
  // The hand's own count as the limit lets the walk run as far as the triples go.
  const CardList chain =
      card.cbValue > cursor.cbValue
          ? walkChain(hand, GetPositionByValue(hand, card.cbValue), Direction::Down, 3, hand.GetCount())
          : walkChain(hand, hand.Find(card), Direction::Up, 3, hand.GetCount());
  if (chain.GetCount() < 3 * kShortestTripleChain) return false;
  result = makePlay(SUIT_TRI_TRACTOR, preferSelected(chain, selection));
  return true;
}

void DudovOvaroverErove::StrengthenSglTractor(const CardList& hand, const CardList& selection,
                                              SSlandlordCard cursor, CARD_SUIT& result) {
  CardList chain = selection;
  // The straight grows only if the hand holds the cursor's value once and the cursor is at one
  // end; otherwise the selection itself becomes the play. With five to nine raised, the cursor on
  // the nine, and one ten, one jack and no queen in the hand, it grows to the jack.
  if (!chain.IsEmpty() && GetExactlyCardLen(hand, cursor.cbValue) == 1) {
    if (cursor.cbValue == chain.GetHead().cbValue)
      extendChain(chain, hand, Direction::Up, 1);
    else if (cursor.cbValue == chain.GetTail().cbValue)
      extendChain(chain, hand, Direction::Down, 1);
  }
  result = makePlay(SUIT_SGL_TRACTOR, std::move(chain));
}

}  // namespace landlord
