// Finding a play that beats another.
#include "rules/DudovOvaroverErove.h"
#include "rules/Groups.h"

namespace landlord {
namespace {

/// `count` cards of the group's smallest value above `floor`. They come from the value's tail, where the
/// natural cards are, so that a wild card is not split off at a value that it only stands for.
CardList smallestAbove(const CardList& group, int floor, int count) {
  for (POSITION position = group.GetTailPosition(); position;)
    if (const int value = group.GetPrev(position).cbValue; value > floor)
      return lastCards(cardsOfValue(group, value), count);
  return {};
}

/// The same from the first of the groups that has such a value.
CardList smallestAbove(std::initializer_list<const CardList*> groups, int floor, int count) {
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

class Search {
 public:
  Search(const CardList& hand, const CARD_SUIT& toBeat, int wildValue)
      : m_hand(hand),
        m_groups(hand, wildValue),
        m_wildValue(wildValue),
        m_type(static_cast<SUIT_TYPE>(toBeat.cbSuitType)),
        m_count(toBeat.cbCardCount),
        m_head(toBeat.HeadValue()) {}

  CARD_SUIT answer() const {
    if (m_type == SUIT_ROCKET || m_type > SUIT_SUPER_PLANE) return {};
    if (m_type == SUIT_BOMB) return bombAbove(m_head);
    if (m_type == SUIT_SOFT_BOMB) return bombAbove(kNoCard);
    if (CardList cards = sameType(); !cards.IsEmpty()) return makePlay(m_type, std::move(cards));
    if (!m_groups.softBombs.IsEmpty()) return makePlay(SUIT_SOFT_BOMB, lastCards(m_groups.softBombs, 4));
    return bombAbove(kNoCard);
  }

 private:
  CARD_SUIT bombAbove(int floor) const {
    CardList bomb = smallestAbove(m_groups.hardBombs, floor, 4);
    return bomb.IsEmpty() ? makePlay(SUIT_ROCKET, m_groups.rocket) : makePlay(SUIT_BOMB, std::move(bomb));
  }

  CardList sameType() const {
    switch (m_type) {
      case SUIT_SINGLE: return single();
      case SUIT_DOUBLE: return smallestAbove({&m_groups.pairs, &m_groups.triples}, m_head, 2);
      case SUIT_TRIPLE: return smallestAbove(m_groups.triples, m_head, 3);
      case SUIT_TRI_AND_SGL: return tripleWith(1);
      case SUIT_TRI_AND_DBL: return tripleWith(2);
      case SUIT_SGL_TRACTOR: return lowestChainAbove(m_hand, m_head, 1, m_count);
      case SUIT_DBL_TRACTOR: return lowestChainAbove(m_hand, m_head, 2, m_count);
      case SUIT_TRI_TRACTOR: return lowestChainAbove(m_groups.triples, m_head, 3, m_count);
      case SUIT_PLANE: return plane();
      default: return {};
    }
  }

  CardList single() const {
    for (POSITION position = m_groups.singles.GetTailPosition(); position;) {
      const SSlandlordCard& card = m_groups.singles.GetPrev(position);
      if (card.cbValue > m_head && (!card.IsWild() || card.cbValue == m_wildValue)) return {card};
    }
    return smallestAbove({&m_groups.pairs, &m_groups.triples, &m_groups.rocket}, m_head, 1);
  }

  CardList tripleWith(int wingWidth) const {
    const CardList triple = smallestAbove(m_groups.triples, m_head, 3);
    if (triple.IsEmpty()) return {};
    const CardList otherTriples = withoutValuesOf(m_groups.triples, triple);
    const CardList wing = wingWidth == 1
                              ? smallestAbove({&m_groups.singles, &m_groups.pairs, &otherTriples}, kNoCard, 1)
                              : smallestAbove({&m_groups.pairs, &otherTriples}, kNoCard, 2);
    return wing.IsEmpty() ? CardList() : triple + wing;
  }

  CardList plane() const {
    const bool hasSingleWings = m_count % 4 == 0;
    const int links = m_count / (hasSingleWings ? 4 : 5);
    // A higher chain would leave just as many cards for wings, so only the lowest is tried.
    CardList cards = lowestChainAbove(m_groups.triples, m_head, 3, 3 * links);
    if (cards.IsEmpty()) return {};

    CardList spare = hasSingleWings ? m_groups.pairs + m_groups.singles : m_groups.pairs;
    while (cards.GetCount() < m_count && !spare.IsEmpty()) cards.AddTail(spare.RemoveTail());
    while (cards.GetCount() < m_count) {
      const CardList otherTriples = withoutValuesOf(m_groups.triples, cards);
      if (!hasSingleWings || otherTriples.IsEmpty()) return {};
      cards.AddTail(otherTriples.GetTail());
    }
    return cards;
  }

  const CardList& m_hand;
  HandGroups m_groups;
  int m_wildValue;
  SUIT_TYPE m_type;
  int m_count;
  int m_head;
};

}  // namespace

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
  result.lstCards.AddTail(hand.GetTail());
}

}  // namespace landlord
