/*
 * Tests the rules of a hand and the choices of the robots directly, without server, sockets or
 * clock. A Hand is built from given cards and then driven by calls that return false when the
 * referee refuses them; open() shows the full state afterwards. The turn goes from chair 0 to 2 to
 * 1, which the order of the calls in each test follows. At the end robots play whole hands by
 * themselves, to check that cards and beans are conserved.
 */
#include <gtest/gtest.h>

#include "server/game/Dice.h"
#include "server/game/Hand.h"
#include "server/game/Robot.h"
#include "tests/support/Cards.h"

namespace landlord::server {
namespace {

constexpr Stakes kStakes = {.baseScore = 10, .robCost = 5, .superDoubleCost = 7};
constexpr std::array<std::int32_t, kChairs> kRich = {100'000, 100'000, 100'000};

/// Chair 0 calls first. The hands need not be full.
Hand handOf(const char* first, const char* second, const char* third, int wildValue = kNoCard,
            std::array<std::int32_t, kChairs> beans = kRich) {
  return Hand({.hands = {cardsOf(first), cardsOf(second), cardsOf(third)}, .wildValue = wildValue}, kStakes,
              beans);
}

// Chair 0 calls and the others decline to rob, so the multiple stays at 1. Both farmers must
// decide on doubling before beginPlay(). A failed assertion leaves only this helper, not the test
// that called it.
void makeFirstChairLandlord(Hand& hand, std::uint8_t secondChairDoubles = wire::kNoDouble) {
  ASSERT_TRUE(hand.call(0, true) && hand.rob(2, false) && hand.rob(1, false));
  ASSERT_TRUE(hand.decideDouble(1, secondChairDoubles) && hand.decideDouble(2, wire::kNoDouble));
  hand.beginPlay();
}

std::array<int, kChairs> scoresOf(const Hand& hand) {
  const auto& seats = hand.open().seats;
  return {seats[0].nScore, seats[1].nScore, seats[2].nScore};
}

TEST(Referee, TheLastToCallOrRobBecomesLandlord) {
  const struct {
    std::string decisions;  // in the order of the turns
    int landlord;
    int multiple;
  } cases[] = {{"ynn", 0, 1}, {"yynn", 2, 2}, {"ynyy", 0, 4}, {"yyyn", 1, 4},
               {"nyn", 2, 1}, {"nyyy", 2, 4}, {"nny", 1, 1},  {"nnn", wire::kNoChair, 1}};
  // Each robbery doubles the multiple. In "ynyy" chair 0 calls, 2 declines, 1 robs and 0 robs
  // back: landlord 0 at 1 * 2 * 2 = 4. In "nyn" chair 0 has declined to call and is not asked
  // again, so chair 2 keeps the role at 1.
  for (const auto& [decisions, landlord, multiple] : cases) {
    Hand hand = handOf("3", "4", "5");
    for (const char decision : decisions) {
      const int chair = hand.open().cbCurrOutCard;
      // The next chair tries first and must be refused in either phase, without disturbing the
      // turn.
      EXPECT_FALSE(hand.call(chairAfter(chair), true) || hand.rob(chairAfter(chair), true));
      // Only one of the two fits the current phase; the other refuses, so the pair works for
      // calling and robbing alike.
      EXPECT_TRUE(hand.call(chair, decision == 'y') || hand.rob(chair, decision == 'y')) << decisions;
    }
    EXPECT_EQ(hand.state(), landlord == wire::kNoChair ? enGame_Free : enGame_Double) << decisions;
    EXPECT_EQ(hand.open().cbLandlordChair, landlord) << decisions;
    EXPECT_EQ(hand.open().nMultiple, multiple) << decisions;
  }
}

TEST(Referee, RefusesWhatIsOutOfTurnNotHeldNoPlayOrTooLow) {
  Hand hand = handOf("K9955", "4", "AA88", kFive);
  makeFirstChairLandlord(hand);
  // The landlord leads, and whoever leads has to play.
  EXPECT_FALSE(hand.pass(0));
  EXPECT_FALSE(hand.play(2, cardsOf("A")));
  // The two fives are wild here, so the hand holds K, 9, 9 and two wild cards. The list asks for
  // cards that are not held (A, a second K), for no play at all (K9), or for more than the wild
  // cards can give, such as three of them in KK*K*K*.
  for (const char* cards : {"A", "KK", "K9", "55", "A*", "A*A*", "KK*K*K*", "99 9*X*"})
    EXPECT_FALSE(hand.play(0, cardsOf(cards))) << cards;
  // The same king of spades twice, though the hand holds one king.
  EXPECT_FALSE(hand.play(0, {{kKing, CARDTYPE_SPADE}, {kKing, CARDTYPE_SPADE}}));

  ASSERT_TRUE(hand.play(0, cardsOf("KK*")));
  // KK* used up the king and one wild five, which leaves 99 and the other five.
  EXPECT_EQ(ranksOf(hand.cards(0)), "995*");
  EXPECT_FALSE(hand.play(2, cardsOf("88")));
  EXPECT_FALSE(hand.play(2, cardsOf("A")));
  EXPECT_TRUE(hand.play(2, cardsOf("AA")));
}

TEST(Referee, TwoPassesGiveTheLeadBackAndAnnounceNoPlayTwice) {
  Hand hand = handOf("K93", "4", "A8");
  makeFirstChairLandlord(hand);
  ASSERT_TRUE(hand.play(0, cardsOf("3")) && hand.play(2, cardsOf("8")) && hand.pass(1) && hand.pass(0));
  const wire::Snapshot& open = hand.open();
  // Chair 2 played last and both others passed, so it leads again. The old plays must be gone from
  // the snapshot, or a reader that adds up plays would count them twice.
  EXPECT_EQ(open.cbRoundChair, 2);
  EXPECT_FALSE(open.cbRoundHasOut);
  EXPECT_EQ(open.cbLastOutChair, wire::kNoChair);
  for (const wire::SnapshotSeat& seat : open.seats) EXPECT_TRUE(seat.sLastOut.cards.empty());
}

TEST(Referee, ShowingBombsSpringAndDoublingMultiplyTheStake) {
  Hand hand = handOf("99993", "4", "5");
  ASSERT_TRUE(hand.showCards(2));
  makeFirstChairLandlord(hand, wire::kSuperDouble);
  // Chair 2 showed its hand, so chair 1 may see the 5. Of chair 0 it learns the number of cards,
  // five blanks, and not their values.
  EXPECT_EQ(ranksOf(fromWire(hand.snapshotFor(1).seats[2].lstHoldCards)), "5");
  EXPECT_EQ(hand.snapshotFor(1).seats[0].lstHoldCards, wire::Cards(5));

  ASSERT_TRUE(hand.play(0, cardsOf("9999")) && hand.pass(2) && hand.pass(1) && hand.play(0, cardsOf("3")));
  // Showing, the bomb and the spring make 32 together, and with a base score of 10 that is 320 for
  // a plain farmer. Chair 1 took the super double and loses four times as much, 1280; the landlord
  // wins the sum, 1600. The price of the super double is booked apart from the score.
  EXPECT_EQ(hand.open().nMultiple, 4 * 2 * 4);
  EXPECT_EQ(scoresOf(hand), (std::array{1600, -1280, -320}));
  EXPECT_EQ(hand.open().seats[1].nBeanCost, -kStakes.superDoubleCost);
}

TEST(Referee, ALandlordWhoCannotPayInFullPaysInProportion) {
  Hand hand = handOf("93", "4", "5", kNoCard, {30, 100, 100});
  makeFirstChairLandlord(hand, wire::kDouble);
  ASSERT_TRUE(hand.play(0, cardsOf("3")) && hand.play(2, cardsOf("5")));
  EXPECT_EQ(hand.open().sGameEndInfor.cbAntiSpring, SGameEndInfor::kAntiSpring);
  // The landlord owes more than its 30 beans. Chair 1 doubled and chair 2 did not, so the 30 are
  // split two to one. Chair 1 wins with its partner, although it still holds a card.
  EXPECT_EQ(scoresOf(hand), (std::array{-30, 20, 10}));
  EXPECT_TRUE(hand.open().seats[1].bWin);
}

TEST(Robot, PlaysSensibly) {
  const struct {
    const char* why;
    const char* hand;
    const char* toBeat;
    const char* play;
    int opponentCards = 15;
    bool partnerHoldsTrick = false;
  } cases[] = {
      {"leads a chain", "2KJ876543", "", "345678"},
      {"leads a pair whole", "2AK44", "", "44"},
      {"takes a low card along", "2K5553", "", "3555"},
      {"fills a chain with a wild card", "2AQ*7643", "", "345*67"},
      {"leads no single to a last card", "KK953", "", "KK", 1},
      {"keeps its chain", "K76543", "5", "K"},
      {"spares the partner", "2A953", "K", "", 15, true},
      {"keeps a bomb", "J955553", "AA", ""},
      {"bombs to stop a win", "J955553", "AA", "5555", 2},
      {"bombs its way out", "55553", "AA", "5555"},
  };
  for (const auto& [why, hand, toBeat, play, opponentCards, partnerHoldsTrick] : cases) {
    // Both opponents get the same number of cards. That number can change the choice: J955553
    // keeps its bomb against AA while they hold 15, and plays 5555 when they are down to 2.
    const Robot::View view{cardsOf(hand), playOf(toBeat), partnerHoldsTrick, opponentCards, opponentCards};
    EXPECT_EQ(ranksOf(Robot::choosePlay(view)), play) << why;
  }
}

/// Lets the robots decide once; false when the referee refuses them.
bool robotsDecide(Hand& hand, int& cardsPlayed) {
  const int chair = hand.open().cbCurrOutCard;
  if (hand.state() == enGame_Bid) return hand.call(chair, Robot::wantsToCall(hand.cards(chair), 0));
  if (hand.state() == enGame_Rob) return hand.rob(chair, Robot::wantsToRob(hand.cards(chair)));
  if (hand.state() == enGame_Double) {
    // In this phase the chair on turn is the landlord, so the two chairs after it are the farmers.
    // Play may begin only when both have decided.
    for (const int farmer : {chairAfter(chair), chairAfter(chairAfter(chair))})
      if (!hand.decideDouble(farmer, Robot::chooseDoubling(hand.cards(farmer)))) return false;
    hand.beginPlay();
    return true;
  }
  const CardList cards = Robot::choosePlay(Robot::viewOf(hand, chair));
  cardsPlayed += cards.GetCount();
  return cards.IsEmpty() ? hand.pass(chair) : hand.play(chair, cards);
}

class RobotsAlone : public testing::TestWithParam<bool> {};

TEST_P(RobotsAlone, FinishEveryHandWithCardsAndBeansConserved) {
  constexpr int kHands = 1500;
  constexpr int kDeckSize = 54;
  constexpr std::array<std::int32_t, kChairs> kBeans = {40, 500, 100'000};
  // A fixed seed deals the same hands in each run, so the number in a failure message leads back
  // to the same hand.
  Dice dice(7);
  int landlordWins = 0;
  for (int finished = 0; finished < kHands;) {
    Hand hand(*dealCards({}, GetParam(), dice), kStakes, kBeans);
    int cards = 0;
    while (hand.state() < enGame_LastOutCard) ASSERT_TRUE(robotsDecide(hand, cards)) << "hand " << finished;
    // Nobody called. The hand is dealt anew and not counted, which is why the loop header does not
    // advance the counter.
    if (hand.state() == enGame_Free) continue;

    int beans = 0;
    for (int chair = 0; chair < kChairs; ++chair) {
      const wire::SnapshotSeat& seat = hand.open().seats[chair];
      // Cards still held are added to those played, which must give the whole deck.
      cards += hand.cards(chair).GetCount();
      beans += seat.nScore;
      // The poorest chair starts with 40 beans, so many stakes exceed what it has. Score and fee
      // together must not take anyone below zero.
      ASSERT_GE(kBeans[chair] + seat.nScore + seat.nBeanCost, 0);
    }
    ASSERT_EQ(cards, kDeckSize);
    ASSERT_EQ(beans, 0);
    landlordWins += hand.open().seats[hand.open().cbLandlordChair].bWin;
    ++finished;
  }
  // Either side would lose far more often if its robots played without sense.
  EXPECT_NEAR(100 * landlordWins / kHands, 55, 20);
}

INSTANTIATE_TEST_SUITE_P(WildCards, RobotsAlone, testing::Bool());

}  // namespace
}  // namespace landlord::server
