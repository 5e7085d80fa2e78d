// Finding a play that beats another.
#include "rules/DudovOvaroverErove.h"
#include "rules/Groups.h"

namespace landlord {
namespace {

/// `count` cards of the group's smallest value above `floor`. They come from the value's tail, where the
/// natural cards are, so that a wild card is not split off at a value that it only stands for.
CardList smallestAbove(const CardList& group, int floor, int count) {
  // The walk starts at the tail, where the smallest value of a sorted group stands, so the first
  // value above `floor` is the lowest one that fits.
  for (POSITION position = group.GetTailPosition(); position;)
    if (const int value = group.GetPrev(position).cbValue; value > floor)
      return lastCards(cardsOfValue(group, value), count);
  return {};
}

/// The same from the first of the groups that has such a value.
CardList smallestAbove(std::initializer_list<const CardList*> groups, int floor, int count) {
  // The order of `groups` is the order of preference: a later group is used only if the earlier
  // ones have nothing above `floor`, even if its value would be lower.
  for (const CardList* group : groups)
    if (CardList cards = smallestAbove(*group, floor, count); !cards.IsEmpty()) return cards;
  return {};
}

CardList withoutValuesOf(const CardList& cards, const CardList& used) {
  CardList rest;
  for (const SSlandlordCard& card : cards)
    if (!DudovOvaroverErove::GetPositionByValue(used, card.cbValue)) rest.AddTail(card);
  return rest;
}

// One hint query: the constructor groups the hand and notes type, size and head value of the play
// to beat, then `answer` picks the reply. The hand is held by reference and must outlive the
// object.
class Search {
 public:
  Search(const CardList& hand, const CARD_SUIT& toBeat, int wildValue)
      : _hand(hand),
        _groups(hand, wildValue),
        _wildValue(wildValue),
        _type(static_cast<SUIT_TYPE>(toBeat.cbSuitType)),
        _count(toBeat.cbCardCount),
        _head(toBeat.HeadValue()) {}

  CARD_SUIT answer() const {
    // A rocket gets no answer, nor does a type numbered above SUIT_SUPER_PLANE. The empty play is
    // what the caller reads as "nothing found".
    if (_type == SUIT_ROCKET || _type > SUIT_SUPER_PLANE) return {};
    if (_type == SUIT_BOMB) return bombAbove(_head);
    // The floor is kNoCard because a hard bomb answers a soft one whatever the values of the two.
    if (_type == SUIT_SOFT_BOMB) return bombAbove(kNoCard);
    // From here on the order decides what the hint spends: the same type first, then a soft bomb,
    // then a hard bomb and the rocket last.
    if (CardList cards = sameType(); !cards.IsEmpty()) return makePlay(_type, std::move(cards));
    if (!_groups.softBombs.IsEmpty()) return makePlay(SUIT_SOFT_BOMB, lastCards(_groups.softBombs, 4));
    return bombAbove(kNoCard);
  }

 private:
  CARD_SUIT bombAbove(int floor) const {
    CardList bomb = smallestAbove(_groups.hardBombs, floor, 4);
    // Without a rocket the group is empty and makePlay returns a cleared play, so this also covers
    // having no answer.
    return bomb.IsEmpty() ? makePlay(SUIT_ROCKET, _groups.rocket) : makePlay(SUIT_BOMB, std::move(bomb));
  }

  CardList sameType() const {
    switch (_type) {
      case SUIT_SINGLE: return single();
      case SUIT_DOUBLE: return smallestAbove({&_groups.pairs, &_groups.triples}, _head, 2);
      case SUIT_TRIPLE: return smallestAbove(_groups.triples, _head, 3);
      case SUIT_TRI_AND_SGL: return tripleWith(1);
      case SUIT_TRI_AND_DBL: return tripleWith(2);
      // Straights and pair chains are cut from the whole hand and may break up larger groups.
      // Chains of triples below use only values held exactly three times.
      case SUIT_SGL_TRACTOR: return lowestChainAbove(_hand, _head, 1, _count);
      case SUIT_DBL_TRACTOR: return lowestChainAbove(_hand, _head, 2, _count);
      case SUIT_TRI_TRACTOR: return lowestChainAbove(_groups.triples, _head, 3, _count);
      case SUIT_PLANE: return plane();
      // Types without a case yield no cards, which sends `answer` on to the bombs.
      default: return {};
    }
  }

  CardList single() const {
    for (POSITION position = _groups.singles.GetTailPosition(); position;) {
      const SSlandlordCard& card = _groups.singles.GetPrev(position);
      // A wild card standing for another value is passed over as a single; at the wild value
      // itself it may be played.
      if (card.cbValue > _head && (!card.IsWild() || card.cbValue == _wildValue)) return {card};
    }
    // Pairs are broken only when no single fits, then triples, then the rocket. Bombs are left
    // whole.
    return smallestAbove({&_groups.pairs, &_groups.triples, &_groups.rocket}, _head, 1);
  }

  CardList tripleWith(int wingWidth) const {
    const CardList triple = smallestAbove(_groups.triples, _head, 3);
    if (triple.IsEmpty()) return {};
    // The chosen triple's value is taken out so that the wing cannot repeat it.
    const CardList otherTriples = withoutValuesOf(_groups.triples, triple);
    const CardList wing = wingWidth == 1
                              ? smallestAbove({&_groups.singles, &_groups.pairs, &otherTriples}, kNoCard, 1)
                              : smallestAbove({&_groups.pairs, &otherTriples}, kNoCard, 2);
    // A triple without its wing would be another type of play, so a missing wing means no answer
    // of this type.
    return wing.IsEmpty() ? CardList() : triple + wing;
  }

  CardList plane() const {
    // A link is four cards with a single wing and five with a pair: 8 cards are two links with
    // single wings, 10 are two links with pair wings.
    const bool hasSingleWings = _count % 4 == 0;
    const int links = _count / (hasSingleWings ? 4 : 5);
    // A higher chain would leave just as many cards for wings, so only the lowest is tried.
    CardList cards = lowestChainAbove(_groups.triples, _head, 3, 3 * links);
    if (cards.IsEmpty()) return {};

    // Wings are taken from the tail, so singles go before any pair is broken, each smallest first.
    // With pair wings an even number of cards is missing, so pairs are used whole.
    CardList spare = hasSingleWings ? _groups.pairs + _groups.singles : _groups.pairs;
    while (cards.GetCount() < _count && !spare.IsEmpty()) cards.AddTail(spare.RemoveTail());
    // Single wings may still come from other triples. The list is built anew on each pass without
    // the values already used, so each triple gives at most one card.
    while (cards.GetCount() < _count) {
      const CardList otherTriples = withoutValuesOf(_groups.triples, cards);
      if (!hasSingleWings || otherTriples.IsEmpty()) return {};
      cards.AddTail(otherTriples.GetTail());
    }
    return cards;
  }

  const CardList& _hand;
  HandGroups _groups;
  int _wildValue;
  SUIT_TYPE _type;
  int _count;
  int _head;
};

}  // namespace

// With an empty hand or nothing to beat, `result` is left as it was; otherwise it is overwritten,
// with a cleared play if no answer exists.
bool DudovOvaroverErove::GetSuitableCardsToKill(const CardList& hand, CARD_SUIT& result,
                                                const CARD_SUIT& toBeat, const SSlandlordCard& wild) {
  if (hand.IsEmpty() || toBeat.lstCards.IsEmpty()) return false;
  result = Search(hand, toBeat, wild.cbValue).answer();
  return !result.lstCards.IsEmpty();
}

void DudovOvaroverErove::GetSuitableCardsToOut(const CardList& hand, CARD_SUIT& result) {
  if (hand.IsEmpty()) return;
  result.cbCardCount = 1;
  result.cbSuitType = SUIT_SINGLE;
  // The tail of a sorted hand is its smallest card. It is appended, so `result` must arrive with
  // an empty list to match the count of 1.
  result.lstCards.AddTail(hand.GetTail());
}

}  // namespace landlord
