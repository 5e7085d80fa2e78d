// The rules engine: sorts hands, recognises and compares plays, finds hints, and completes raised cards.
// Pure logic without state between calls, so all but the play rule is static. "Guid" means wild.
#pragma once

#include "rules/Card.h"

namespace landlord {

enum PLAY_RULE {
  PLAY_RULE_NORMAL = 0,
  PLAY_RULE_GUID = 1,  ///< `SortCardsByType` keeps the first wild card in front of all groups.
};

class DudovOvaroverErove {
 public:
  void SetPlayRule(PLAY_RULE rule) { m_playRule = rule; }
  PLAY_RULE GetPlayRule() const { return m_playRule; }

  // Sorting

  /// Descending by value, then by colour. This is what "sorted" means below.
  static void SortCards(CardList& cards);
  /// Sorted, but with the first wild card at the head.
  static void SortCardsWithGuid(CardList& cards);
  /// Rocket and fours, triples, pairs, singles; each group sorted.
  static void SortCardsByTypeWithOutGuid(CardList& cards);
  /// The same groups, formed after `SortCardsWithGuid`: the wild card's group leads those of its size.
  void SortCardsByType(CardList& cards) const;

  // Recognition

  /// Whether `cards` form a play. Reorders them and sets the play's count either way; on success they
  /// stand main group first and the play gets its type and, in front of any that it holds, the cards.
  /// Only the value of `wild` is read; it is 0 in a hand without wild cards.
  static bool ConfirmCardsType(CardList& cards, CARD_SUIT& play, const SSlandlordCard& wild);
  /// As `ConfirmCardsType`, but an empty list leaves the play alone.
  static bool ConstructCardSuit(CardList& cards, CARD_SUIT& play, const SSlandlordCard& wild);

  // The recognisers take sorted cards; those that take them for writing put the main group first.
  static bool IsShunzi(const CardList& cards);
  static bool IsLiandui(const CardList& cards);
  static bool IsTriTractor(const CardList& cards);
  static bool IsPlane(CardList& cards);
  /// Three consecutive triples and three pairs, also where wild cards make five of a value.
  static bool IsPlane_Fifteen(CardList& cards);
  /// A four and two pairs.
  static bool IsFalseBomb(CardList& cards);
  static bool IsSuperPlane_Twelve(CardList& cards);

  // Queries

  /// The card that completes the first value held four, three or two times, or null. From the head the
  /// search runs towards the tail; from any other position, towards the head.
  static POSITION HaveFourSame(const CardList& cards, POSITION start);
  static POSITION HaveThreeSame(const CardList& cards, POSITION start);
  static POSITION HavePair(const CardList& cards, POSITION start);
  static bool HaveFiveSame(const CardList& cards);
  /// The number of cards of a value.
  static int GetExactlyCardLen(const CardList& cards, int value);
  /// The number of wild cards.
  static int HaveGuidCard(const CardList& cards);
  static bool HaveSomeCard(const CardList& cards, const SSlandlordCard& card);
  /// Whether `part` has cards, no more than `whole`, and each occurs in `whole`.
  static bool IsCardsAllInAnotherCards(const CardList& part, const CardList& whole);
  static POSITION GetPositionByValue(const CardList& cards, int value);
  static POSITION GetPositionByCard(const CardList& cards, const SSlandlordCard& card);
  /// The first card that can be part of a chain (at most an ace).
  static POSITION GetPositionByQian(const CardList& cards);
  /// Sorts the cards and counts their distinct values; 255 for fewer than two cards.
  static int GetCountByDiffCardValue(CardList& cards);
  /// Whether each card of the play occurs in the hand; any wild card matches any other.
  static bool IsValidCard(const CardList& hand, const CARD_SUIT& play);
  /// Appends `more` and returns the new count.
  static int AddCards(CardList& cards, const CardList& more);
  /// A quick guess whether a sorted hand could beat the play: a rocket, a four, or a higher main group.
  static bool CanShunPai(const CardList& hand, const CARD_SUIT& play);

  // Playing

  /// Whether `play` may be played on `other`.
  static bool IsBiggerThan(const CARD_SUIT& play, const CARD_SUIT& other);
  /// Takes the play's cards out of the hand, or none of them if one is missing. A wild card of the play
  /// takes the hand's first wild card, whatever value either shows.
  static bool RemoveCardSuit(CardList& hand, const CARD_SUIT& play);

  // Hints

  /// A small play of the hand that beats `toBeat`. It prefers whole groups, and is neither complete nor
  /// minimal. Chains are found only in a sorted hand. `result` and `toBeat` may be the same play.
  static bool GetSuitableCardsToKill(const CardList& hand, CARD_SUIT& result, const CARD_SUIT& toBeat,
                                     const SSlandlordCard& wild);
  /// Adds the hand's last card to a cleared play, as a single. An empty hand changes nothing.
  static void GetSuitableCardsToOut(const CardList& hand, CARD_SUIT& result);

  // Completing raised cards. The selection ends with the card under the cursor. Only the result's cards
  // count: they are the cards to raise, and may be just the next step towards a play.

  static bool GetSuitToKillByAppointedCards(const CardList& hand, CARD_SUIT& result, const CARD_SUIT& toBeat,
                                            CardList& selection);
  /// For a free lead. Reorders hand and selection; `result` comes cleared.
  static bool GetSuitForFirstRing(CardList& hand, CARD_SUIT& result, CardList& selection,
                                  SSlandlordCard cursor);

  // The steps of `GetSuitForFirstRing`. They take a sorted selection and replace the result on success.
  static bool GetTriAndSglByCards(const CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                  CARD_SUIT& result);
  static bool GetTriAndDblByCards(const CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                  CARD_SUIT& result);
  static bool GetDblTractorByCards(const CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                   CARD_SUIT& result);
  static bool GetSglTractorByCards(CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                   CARD_SUIT& result);
  static bool GetTriTractorByCards(const CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                   CARD_SUIT& result);
  /// Lengthens a selected straight at the cursor's end, over values that the hand holds once.
  static void StrengthenSglTractor(const CardList& hand, const CardList& selection, SSlandlordCard cursor,
                                   CARD_SUIT& result);

 private:
  PLAY_RULE m_playRule = PLAY_RULE_NORMAL;
};

}  // namespace landlord
