/*
 * Checks which cards the controller selects for the player, without a screen. A snapshot sets the
 * hand and the play to beat; then the hint button walks through the possible answers, while sweeps
 * and taps pass a touched list that is completed in place. In the card strings, a star makes the
 * card before it wild, and in a result that rank is the value it stands for.
 */
#include "ControllerTest.h"

namespace landlord {
namespace {

class Hints : public ControllerTest {
 protected:
  // Joins the selection after each press with a space behind it, so a press that finds nothing
  // adds a lone space.
  std::string press(int times) {
    std::string shown;
    while (times-- > 0) {
      view.OnBtnTip();
      shown += selection() + " ";
    }
    return shown;
  }
};

TEST_F(Hints, RiseAndStartAgainWhateverThePlayCheckDid) {
  view.OnSceneChanged(turn("468", "3"));
  CardList play;
  // Asking whether a play exists must not use up a hint: the first press below still gives the 4.
  EXPECT_TRUE(view.TipCanOutCard(play));
  // Three singles beat the 3, so the fourth press wraps round to the 4.
  EXPECT_EQ(press(5), "4 6 8 4 6 ");
  // Without a restart, the next press would go on with the 8.
  view.OnSceneChanged(turn("468", "3"));
  EXPECT_EQ(press(1), "4 ");
}

TEST_F(Hints, TryTheWildCardAsEachValue) {
  view.OnSceneChanged(turn("59K3*", "66"));
  // The wild 3 pairs with the 9 and then with the K. Paired with the 5 it would make 55, which
  // loses to 66. The third press starts again.
  EXPECT_EQ(press(3), "99* KK* 99* ");
}

TEST_F(Hints, FindNothingWhereNothingMayBePlayed) {
  // No single beats the 9; 44 and the wild card make three of a kind, which doesn't beat a 2; and
  // a free lead gets no hint.
  for (const auto& [held, toBeat] : {std::pair{"468", "9"}, {"44683*", "2"}, {"46", ""}}) {
    view.OnSceneChanged(turn(held, toBeat));
    CardList play;
    EXPECT_FALSE(view.TipCanOutCard(play)) << held;
    EXPECT_EQ(press(1), " ");
  }
}

TEST_F(Hints, FindChainsInAHandSortedByGroups) {
  view.switchSort();
  view.OnSceneChanged(turn("456677789", "34567"));
  // Makes sure that the hand really is sorted by groups, with the three sevens in front, before
  // chains are looked for.
  EXPECT_EQ(view.player(kMe).m_lstHoldCards.GetHead().cbValue, kSeven);
  EXPECT_EQ(press(2), "45678 56789 ");
}

TEST_F(Hints, CompleteASweep) {
  // The sweep drops cards that don't fit: the higher of two equally long chains wins, three of a
  // kind takes a pair before a single, and the lowest spare card before a higher one. 888999 with
  // three spare singles goes without them, and a sweep without a combination comes back whole.
  for (const auto& [swept, completed] : {std::pair{"3344557", "334455"},
                                         {"56789J", "56789"},
                                         {"34567TJQKA2", "TJQKA"},
                                         {"8889994K", "4888999K"},
                                         {"88899944KK", "44888999KK"},
                                         {"88899934K", "888999"},
                                         {"888355K", "55888"},
                                         {"88835K", "3888"},
                                         {"3579JK2x", "3579JK2x"}}) {
    CardList touched = cardsOf(swept);
    view.GetModifyCard(touched, kModifySweep);
    EXPECT_EQ(ranks(touched), completed);
  }
}

TEST_F(Hints, CompleteATapWhileFollowing) {
  // A tapped 9 grows to four nines when following, but not when one of them is wild or the lead is
  // free. 77 can't beat 88, so the 7 stays alone. 9T takes the lower of its two chains, and no
  // chain of five here holds both 8 and K.
  const struct {
    const char *held, *toBeat, *tapped, *completed;
  } cases[] = {
      {"9999K", "3", "9", "9999"},     {"9999*K", "3", "9", "9"}, {"9999K", "", "9", "9"},
      {"TT4", "88", "T", "TT"},        {"77K", "88", "7", "7"},   {"456789TJ", "34567", "9T", "6789T"},
      {"45678K", "34567", "8K", "8K"},
  };
  for (const auto& [held, toBeat, tapped, completed] : cases) {
    view.OnSceneChanged(turn(held, toBeat));
    CardList touched = cardsOf(tapped);
    view.GetModifyCard(touched, kModifyTap);
    EXPECT_EQ(ranks(touched), completed) << held;
  }
}

}  // namespace
}  // namespace landlord
