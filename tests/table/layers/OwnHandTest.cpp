/*
 * Drives the player's own hand on the real table screen with keys and touches, then reads the
 * outcome back from the card nodes. Tests usually begin with leadWith or follow, which decide
 * whether the player opens a round or must beat cards already on the table. They then send input
 * and compare raised() for the selection and tinted() for the cursor. Cursor, selection and hint
 * position carry over from one press to the next, so the order of the steps within a test matters.
 */
#include "TableLayerTest.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "ui/dialogs/LayerMsgBoxTip.h"

namespace landlord {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::IsEmpty;

class OwnHandTest : public TableLayerTest {
 protected:
  // Emptying lstDiPai before play starts keeps the landlord's hand at exactly the given ranks:
  // "K53" gives three signs in raised().
  void leadWith(std::string_view ranks) {
    table.snapshot.lstDiPai.clear();
    table.setHand(kMe, ranks);
    table.startPlay(kMe);
  }

  // The own seat acts directly after the left one, so once toBeat is down the next keys fall in
  // the player's own turn.
  void follow(std::string_view ranks, std::string_view toBeat) {
    table.setHand(kMe, ranks);
    table.startPlay(kLeft);
    table.play(kLeft, toBeat);
  }

  /// One sign for each card: ^ raised, _ lowered.
  std::string raised() const {
    std::string signs;
    for (const MyCard* card : hand.cards()) signs += card->isRaised() ? '^' : '_';
    return signs;
  }

  std::vector<size_t> tinted() const {
    std::vector<size_t> indexes;
    for (size_t i = 0; i < hand.cards().size(); ++i)
      if (hand.cards()[i]->color() == LayerMyCards::kCursorTint) indexes.push_back(i);
    return indexes;
  }

  /// On the uncovered strip of a card.
  Point onCard(size_t index) const { return hand.cards()[index]->position() - Point{50, 0}; }

  // Needs from <= to, or no Moved event is sent. Moved visits every card in between, so none is
  // jumped over.
  void sweep(size_t from, size_t to) const {
    Input::touch(TouchPhase::Began, onCard(from));
    for (size_t i = from; i <= to; ++i) Input::touch(TouchPhase::Moved, onCard(i));
    Input::touch(TouchPhase::Ended, onCard(to));
  }

  LayerMyCards& hand = *screen.getLayerMyCards();
};

TEST_F(OwnHandTest, FanIsCentredAndRedrawnOnlyForANewCountOrOrder) {
  // The 17 cards span 6.6 widths of 130, which fits 16 steps of 0.35 plus one whole card: 858 in
  // all, from 211 to 1069.
  hand.SetMyCard(SampleTable::cards("X22AKKQJT98865543"), false);
  EXPECT_NEAR(hand.cards().front()->boundingBox().x, (1280 - 6.6 * 130) / 2, 0.01);
  EXPECT_NEAR(hand.cards().back()->boundingBox().right(), (1280 + 6.6 * 130) / 2, 0.01);

  // Dropping from 17 cards to one redraws despite the false flag. X then replaces 3 at an
  // unchanged count, so the old picture stays until true is passed.
  hand.SetMyCard(SampleTable::cards("3"), false);
  hand.SetMyCard(SampleTable::cards("X"), false);
  EXPECT_THAT(frames(&hand), ElementsAre("meihua3.png"));
  hand.SetMyCard(SampleTable::cards("X"), true);
  EXPECT_THAT(frames(&hand), ElementsAre("dawang.png"));
}

TEST_F(OwnHandTest, OneCursorWrapsAroundAndLeavesRaisedCardsAfterAPlay) {
  leadWith("KJ853");
  EXPECT_THAT(tinted(), ElementsAre(4));
  press({Right});
  EXPECT_THAT(tinted(), ElementsAre(0));
  // From index 0 the first Left wraps to 4 and the second reaches 3.
  press({Left, Left});
  EXPECT_THAT(tinted(), ElementsAre(3));

  // With 8 and 5 raised at 2 and 3 the cursor must land on 1; with K and J raised at 0 and 1 it
  // must land on 4.
  hand.SelectMyCardByTip(SampleTable::cards("85"));
  hand.SetCursor_AfterOutcard();
  EXPECT_THAT(tinted(), ElementsAre(1));
  hand.SelectMyCardByTip(SampleTable::cards("KJ"));
  hand.SetCursor_AfterOutcard();
  EXPECT_THAT(tinted(), ElementsAre(4));
  hand.SelectMyCardByTip(SampleTable::cards("3"));
  hand.SetCursor_AfterOutcard();
  EXPECT_THAT(tinted(), testing::IsEmpty());
  EXPECT_TRUE(hand.IsCursorCardSelected());
}

TEST_F(OwnHandTest, UpCompletesAPlayAndEnterPlaysIt) {
  follow("KK994", "77");
  // Left goes from the 4 to a 9, and Up raises the second 9 with it, since 77 calls for a pair.
  press({Left, Up});
  EXPECT_EQ(raised(), "__^^_");
  EXPECT_TRUE(hand.IsNowCanShunPai());
  press({Enter});
  EXPECT_EQ(view.player(kMe).sLastOut.HeadValue(), kNine);
  EXPECT_EQ(raised(), "___");
}

TEST_F(OwnHandTest, DownTakesBackTheCardThenTheRestAndThenHints) {
  follow("KK994", "77");
  press({Left, Up, Down});
  EXPECT_EQ(raised(), "__^__");
  EXPECT_FALSE(hand.IsNowCanShunPai());
  // The first Down lowers the leftover 9. The others step through the hints: 99, KK, then 99
  // again.
  for (const char* expected : {"_____", "__^^_", "^^___", "__^^_"}) {
    press({Down});
    EXPECT_EQ(raised(), expected);
  }
  press({Left});
  EXPECT_EQ(raised(), "_____");

  // A selection that no card shows any more holds the hint back until the cursor moves.
  view.m_lstReadyOutCards = SampleTable::cards("4");
  press({Down, Down});
  EXPECT_EQ(raised(), "_____");
  press({Left, Down});
  EXPECT_NE(raised(), "_____");
}

TEST_F(OwnHandTest, APlayThatDoesNotGoOutLeavesNoSelectionToHoldTheHintBack) {
  table.setHand(kMe, "KK994");
  table.startPlay(kRight);
  table.play(kRight, "77");
  hand.SetCardCursor(4);
  press({Up, Enter});  // Before the own turn.
  table.pass(kLeft);
  EXPECT_EQ(raised(), "____^");
  // The first Down only lowers the 4; the second brings the hint.
  press({Down, Down});
  EXPECT_EQ(raised(), "__^^_");

  press({Left});
  hand.SetCardCursor(4);
  press({Up, Enter});  // A single against a pair.
  EXPECT_EQ(raised(), "____^");
  EXPECT_TRUE(view.player(kMe).sLastOut.lstCards.IsEmpty());
  press({Down, Down});
  EXPECT_EQ(raised(), "^^___") << "the hint after the one before";
}

TEST_F(OwnHandTest, DownPassesWhenNothingBeatsAndLeavesNoKeyTip) {
  follow("654", "77");
  press({Down});
  EXPECT_THAT(frames(&screen), testing::Not(testing::Contains(testing::StartsWith("OKOutCard"))));
}

TEST_F(OwnHandTest, AHintRaisesAsManyWildCardsAsItHolds) {
  leadWith("5*5*K");
  // A star belongs to the rank before it, so the hand is three cards and the hint two, one of them
  // wild.
  hand.SelectMyCardByTip(SampleTable::cards("KK*"));
  EXPECT_EQ(raised(), "^^_");
}

TEST_F(OwnHandTest, KeysThatAnswerABoxDoNotReachTheHand) {
  leadWith("K53");
  press({Up});
  screen.getLayerMsgBoxTip()->show("提示");
  press({Left, Up, Enter});
  screen.getGameMenu()->tuichuClick();
  // Had Enter reached the hand, the raised 3 could have been played and raised() would be one sign
  // shorter.
  press({Down, Enter});
  EXPECT_FALSE(screen.isCovered());
  EXPECT_EQ(raised(), "__^");
}

TEST_F(OwnHandTest, TouchesSelectOnlyWhileSwitchedOn) {
  leadWith("J987654");
  tap(onCard(0));
  EXPECT_FALSE(hand.isCardSelected());

  hand.setTouchEnabled(true);
  tap(onCard(1));
  EXPECT_EQ(raised(), "_^_____");
  // Cards 0 to 3 flip: card 1 was up and goes down, the other three rise.
  sweep(0, 3);
  EXPECT_EQ(raised(), "^_^^___") << "a short sweep toggles";
  sweep(0, 6);
  EXPECT_EQ(raised(), "_^^^^^^") << "a long one finds the straight";
  EXPECT_THAT(tinted(), IsEmpty());
  tap({40, 120});
  EXPECT_FALSE(hand.isCardSelected());
  EXPECT_FALSE(screen.getGameMenu()->chuPaiItem->isEnabled());
}

}  // namespace
}  // namespace landlord
