/*
 * Checks how cards are recognised as a play, sorted, compared and taken out of a hand. Recognition
 * is tested twice: by counting the plays among all small sets of ranks, and by a table of larger
 * hands written as text. The later tests build their plays by the same recognition, so a fault
 * there can show up in them too.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/support/Cards.h"

namespace landlord {
namespace {

using Rules = DudovOvaroverErove;
using Census = std::map<std::pair<int, int>, int>;

// Builds each set of ranks once by adding values in ascending order, and counts it by size and
// type if it is a play. The cards are as they were when the call returns.
void countPlays(CardList& cards, int lowestValue, Census& census) {
  // Recognition may reorder its cards, while the recursion needs the last one added to stay at the
  // tail.
  CardList tried = cards;
  if (CARD_SUIT play; Rules::ConstructCardSuit(tried, play, {}))
    ++census[{cards.GetCount(), play.cbSuitType}];
  for (int value = lowestValue; value <= kBigJoker && cards.GetCount() < 7; ++value) {
    const int held = Rules::GetExactlyCardLen(cards, value);
    // A joker exists once and any other value four times; a value that is used up is passed over.
    if (held == (value > kTwo ? 1 : 4)) continue;
    cards.AddTail({value, held + 1});
    countPlays(cards, value, census);
    cards.RemoveTail();
  }
}

TEST(Recognition, EverySetOfUpToSevenRanksMatchesTheCountsWorkedOutByHand) {
  // Runs use the twelve ranks from 3 to A, which gives 12 - 5 + 1 = 8 runs of five and 11 pairs of
  // neighbouring triples. A triple takes any of 14 other ranks as its single, but only 12 as its
  // pair. The maps are compared whole, so a play of a type not listed fails too.
  const Census expected = {
      {{1, SUIT_SINGLE}, 15},
      {{2, SUIT_ROCKET}, 1},
      {{2, SUIT_DOUBLE}, 13},
      {{3, SUIT_TRIPLE}, 13},
      {{4, SUIT_BOMB}, 13},
      {{4, SUIT_TRI_AND_SGL}, 13 * 14},
      {{5, SUIT_TRI_AND_DBL}, 13 * 12},
      {{5, SUIT_SGL_TRACTOR}, 8},
      {{6, SUIT_FOUR_AND_TWO}, 13 * (14 * 13 / 2 + 12)},  // two different cards, or a pair
      {{6, SUIT_TRI_TRACTOR}, 11},
      {{6, SUIT_DBL_TRACTOR}, 10},
      {{6, SUIT_SGL_TRACTOR}, 7},
      {{7, SUIT_SGL_TRACTOR}, 6},
  };
  Census census;
  CardList cards;
  countPlays(cards, kThree, census);
  EXPECT_EQ(census, expected);
}

TEST(Recognition, TypesAPlayAndPutsItsMainGroupFirst) {
  // A star marks the card before it as wild, and jacks are the wild value: four wild jacks are
  // therefore a true bomb, while 7777* is a soft one. A set that is no play leaves its list empty
  // but still reports its count.
  const struct {
    const char* cards;
    SUIT_TYPE type;
    const char* ordered = "";
  } cases[] = {
      {"9444", SUIT_TRI_AND_SGL, "4449"},
      {"Xx8888", SUIT_FOUR_AND_TWO, "8888Xx"},
      {"9 5555 3", SUIT_FOUR_AND_TWO, "555593"},
      {"99 5555 33", SUIT_FOUR_AND_TWO, "55559933"},
      {"5555 3333", SUIT_NONE},
      {"4444 3333", SUIT_PLANE, "44433343"},
      {"99 666555", SUIT_PLANE, "66655599"},
      {"9988 666555", SUIT_PLANE, "6665559988"},
      {"9987 666555", SUIT_NONE},
      {"222AAA 43", SUIT_NONE},
      {"999888777 4444 33", SUIT_PLANE, "999888777444433"},
      {"9*9999 888777 4433", SUIT_PLANE, "9998887779*94433"},
      {"2*2222 AAAKKK 4433", SUIT_NONE},
      {"777666555444333", SUIT_TRI_TRACTOR, "777666555444333"},
      {"3456789TJQKA", SUIT_SGL_TRACTOR, "AKQJT9876543"},
      {"33445566778899TTJJQQ", SUIT_DBL_TRACTOR, "QQJJTT99887766554433"},
      {"7777*", SUIT_SOFT_BOMB, "7*777"},
      {"J*J*J*J*", SUIT_BOMB, "J*J*J*J*"},
  };
  for (const auto& [cards, type, ordered] : cases) {
    const CARD_SUIT play = playOf(cards, kJack);
    EXPECT_EQ(play.cbSuitType, type) << cards;
    EXPECT_EQ(play.cbCardCount, cardsOf(cards).GetCount()) << cards;
    EXPECT_EQ(ranksOf(play.lstCards), ordered) << cards;
  }
}

TEST(Sorting, OrdersByValueWildCardFirstOrByGroups) {
  const auto sorted = [](auto sort, const char* text) {
    CardList cards = cardsOf(text);
    sort(cards);
    return ranksOf(cards);
  };
  EXPECT_EQ(sorted(Rules::SortCards, "3X77*A"), "XA7*73");
  EXPECT_EQ(sorted(Rules::SortCardsWithGuid, "35*X5*A"), "5*XA5*3");
  EXPECT_EQ(sorted(Rules::SortCardsByTypeWithOutGuid, "2 KK 444 3333 xX"), "Xx3333444KK2");
  // There are five fives here: four form the leading group, and the fifth is sorted among the
  // single cards, behind the king.
  EXPECT_EQ(sorted(Rules::SortCardsByTypeWithOutGuid, "K 55555* 33"), "5*55533K5");
  EXPECT_EQ(sorted([](CardList& cards) { Rules().SortCardsByType(cards); }, "A KK 5*5*"), "5*5*KKA");
}

TEST(Comparison, FollowsTheLadderOfBombsAndOtherwiseNeedsTheSameShape) {
  const char* const ladder[] = {"3456789TJQKA", "8888*", "9999*", "3333", "2222", "xX"};
  for (std::size_t high = 0; high < std::size(ladder); ++high)
    for (std::size_t low = 0; low + 1 < std::size(ladder); ++low)
      EXPECT_EQ(Rules::IsBiggerThan(playOf(ladder[high]), playOf(ladder[low])), high > low)
          << ladder[high] << " on " << ladder[low];

  // The triple decides, so the ace carried by the lower one does not help it.
  EXPECT_TRUE(Rules::IsBiggerThan(playOf("4445"), playOf("333A")));
  EXPECT_FALSE(Rules::IsBiggerThan(playOf("KK"), playOf("Q")));
  EXPECT_FALSE(Rules::IsBiggerThan(playOf("456789"), playOf("34567")));
  EXPECT_FALSE(Rules::IsBiggerThan(playOf("99994433"), playOf("555543")));
  EXPECT_FALSE(Rules::IsBiggerThan(playOf("X"), {}));
}

TEST(Removal, TakesAllOfAPlayOrNothing) {
  CardList hand = cardsOf("K995*");
  EXPECT_FALSE(Rules::RemoveCardSuit(hand, playOf("999")));
  EXPECT_FALSE(Rules::RemoveCardSuit(hand, playOf("99*9*")));
  EXPECT_EQ(ranksOf(hand), "K995*");
  // The wild five stands in for a nine, but it must be asked for as a wild card: three plain nines
  // are refused above, and so are two wild ones. A refusal leaves the hand whole.
  EXPECT_TRUE(Rules::RemoveCardSuit(hand, playOf("999*")));
  EXPECT_EQ(ranksOf(hand), "K");
}

}  // namespace
}  // namespace landlord
