/*
 * Follows a play from the selection to the table. A snapshot gives the own turn, the selected
 * cards are submitted, and the tests read back the hand, the last play and whose turn it is. A
 * wild card with one useful reading goes out at once; with two, the submit returns false and the
 * play waits for one of the two choice calls. The own clock can also play.
 */
#include "ControllerTest.h"

namespace landlord {
namespace {

using Playing = ControllerTest;

TEST_F(Playing, APlayLeavesTheHandAndPassesTheTurnOn) {
  view.OnSceneChanged(turn("399K", "88"));
  EXPECT_TRUE(submit("99"));
  EXPECT_EQ(hand(), "3K");
  // The controller moves the turn on by itself, which is why the second submit below is refused
  // although the K is held.
  EXPECT_EQ(view.m_sEnvironment.cbCurrOutCard, kNext);
  EXPECT_FALSE(submit("K")) << "no longer the own turn";
}

TEST_F(Playing, ARefusedPlayChangesNothing) {
  // In turn: nothing selected, no combination, the wrong number of cards, too low, not in the
  // hand, a wild 5 that makes only 33, and four cards that form no play.
  for (const char* selected : {"", "39", "K", "33", "AA", "35*", "39K5*"}) {
    view.OnSceneChanged(turn("3399K5*", "88"));
    EXPECT_FALSE(submit(selected)) << selected;
    EXPECT_EQ(selection(), "") << "left behind, it would hold the next hint back";
    EXPECT_EQ(hand(), "335*99K");
    EXPECT_EQ(played(), "");
  }
}

TEST_F(Playing, AWildCardWithOneReadingTakesIt) {
  // A wild card alone keeps its own rank. 888Q* is a bomb here because 888 with a Q can't beat
  // 9993 or AA. 6789Q* must end in T, since 56789 would only equal the play to beat. Four wild
  // queens count as a full bomb, while three eights and a wild card are a soft one.
  const struct {
    const char *selected, *toBeat, *sent;
    SUIT_TYPE type;
  } cases[] = {
      {"Q*", "", "Q*", SUIT_SINGLE},
      {"7Q*", "", "77*", SUIT_DOUBLE},
      {"Q*Q*", "", "Q*Q*", SUIT_DOUBLE},
      {"Q*Q*Q*Q*", "", "Q*Q*Q*Q*", SUIT_BOMB},
      {"55KQ*", "", "555*K", SUIT_TRI_AND_SGL},
      {"588Q*", "7773", "5888*", SUIT_TRI_AND_SGL},
      {"888Q*", "9993", "8888*", SUIT_SOFT_BOMB},
      {"888Q*", "AA", "8888*", SUIT_SOFT_BOMB},
      {"3467Q*", "", "345*67", SUIT_SGL_TRACTOR},
      {"6789Q*", "56789", "6789T*", SUIT_SGL_TRACTOR},
      {"89JQ*Q*", "", "89T*JQ*", SUIT_SGL_TRACTOR},
      {"6667773Q*", "33344456", "3666777Q*", SUIT_PLANE},
  };
  for (const auto& [selected, toBeat, sent, type] : cases) {
    // The extra x must be all that is left, which shows that the wild card leaves the hand
    // although it is sent under another rank.
    view.OnSceneChanged(turn(std::string(selected) + "x", toBeat));
    EXPECT_TRUE(submit(selected)) << selected;
    EXPECT_EQ(played(), sent);
    EXPECT_EQ(view.player(kMe).sLastOut.cbSuitType, type) << selected;
    EXPECT_EQ(hand(), "x");
  }
}

TEST_F(Playing, TwoReadingsWaitForThePlayersChoice) {
  // 888Q* is three eights with a Q or four eights, and both beat 7773. 6789Q* can be filled at
  // either end, and 5588Q* can have three of either rank.
  const struct {
    const char *selected, *toBeat, *first, *second;
    PaiXingChooseType question;
  } cases[] = {
      {"888Q*", "", "888Q*", "8888*", PaiXing_FourCards},
      {"888Q*", "7773", "888Q*", "8888*", PaiXing_FourCards},
      {"6789Q*", "", "5*6789", "6789T*", PaiXing_General},
      {"5588Q*", "", "555*88", "55888*", PaiXing_General},
  };
  for (const auto& [selected, toBeat, first, second, question] : cases) {
    for (const bool takesFirst : {true, false}) {
      view.OnSceneChanged(turn(selected, toBeat));
      // False here means that the question is open, not that the cards are bad.
      EXPECT_FALSE(submit(selected));
      EXPECT_EQ(played(), "");
      view.OnSceneChanged(turn(selected, toBeat));  // The hand is replaced under the open chooser.
      takesFirst ? view.OnButtonPaiXingChoose0(question) : view.OnButtonPaiXingChoose1(question);
      EXPECT_EQ(played(), takesFirst ? first : second);
    }
  }
}

TEST_F(Playing, AChoiceAfterTheTurnEndedCountsForNothing) {
  // A pass, or the clock, which then leads the smallest card.
  for (const bool leads : {false, true}) {
    view.OnSceneChanged(turn("3888Q*", leads ? "" : "7773"));
    EXPECT_FALSE(submit("888Q*"));
    leads ? view.OnTimer(kTimerOwnPlay) : view.OnButtonPass();
    view.OnButtonPaiXingChoose1(PaiXing_FourCards);
    // The clock has led the 3 and the pass has played nothing; in both cases the late choice of
    // the bomb must not take the eights.
    EXPECT_EQ(hand(), leads ? "888Q*" : "3888Q*");
  }
}

TEST_F(Playing, AutoPlayLeadsLowAndFollowsWithoutAsking) {
  view.OnSceneChanged(turn("4K9"));
  // With five seconds left and auto-play still off, a tick plays nothing; the expiry below plays
  // the lowest card and switches auto-play on.
  view.OnTimerPerSecond(kTimerOwnPlay, 5);
  EXPECT_EQ(played(), "");
  view.OnTimer(kTimerOwnPlay);
  EXPECT_EQ(played(), "4");
  EXPECT_TRUE(view.GetAutoPlay());

  // Relies on auto-play being still on after the new snapshot: the same tick now plays, and takes
  // the lower of two chains without opening the question.
  view.OnSceneChanged(turn("6789Q*", "34567"));
  view.OnTimerPerSecond(kTimerOwnPlay, 5);
  EXPECT_EQ(played(), "5*6789");
}

}  // namespace
}  // namespace landlord
