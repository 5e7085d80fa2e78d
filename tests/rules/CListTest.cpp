/*
 * Checks the linked list and the plays that hold their cards in one: order through insertions and
 * removals, searching, and copies that own their cards.
 */
#include "rules/CList.h"

#include <gmock/gmock.h>

#include <string>

#include "tests/support/Cards.h"

namespace landlord {
namespace {

using testing::ElementsAre;

TEST(CList, KeepsItsOrderThroughInsertionsAndRemovalsAcrossBlocks) {
  // Blocks of two make a handful of elements spread over several of them.
  CList<std::string> list(2);
  POSITION middle = list.InsertAfter(nullptr, "c, long enough to live on the heap");
  list.InsertBefore(nullptr, "a");
  list.InsertBefore(middle, "b");
  list.InsertAfter(middle, "d");
  list.RemoveAt(middle);
  list.AddHead(CList<std::string>{"y", "z"});
  EXPECT_THAT(list, ElementsAre("y", "z", "a", "b", "d"));
  EXPECT_EQ(list.RemoveHead(), "y");
  EXPECT_EQ(list.RemoveTail(), "d");

  // The list is its own source, so copying has to end at the old tail and not chase the elements
  // it adds.
  list.AddTail(list);
  EXPECT_THAT(list, ElementsAre("z", "a", "b", "z", "a", "b"));
  // A search starts after the given position, so from the first "b" it finds the second.
  EXPECT_EQ(list.Find("b", list.Find("b")), list.GetTailPosition());
  EXPECT_EQ(list.Find("b", list.GetTailPosition()), nullptr);

  while (!list.IsEmpty()) list.RemoveTail();
  list.AddTail("again");
  EXPECT_THAT(list, ElementsAre("again"));
}

TEST(CList, PlaysCopyDeeplyAndSurviveSelfAssignment) {
  CARD_SUIT play = playOf("99944");
  const CARD_SUIT& same = play;
  play = same;
  const CARD_SUIT copy = play;
  play.Clear();
  EXPECT_EQ(ranksOf(copy.lstCards), "99944");
  EXPECT_EQ(copy.cbSuitType, SUIT_TRI_AND_DBL);
  EXPECT_EQ(play.cbSuitType, SUIT_NONE);
}

}  // namespace
}  // namespace landlord
