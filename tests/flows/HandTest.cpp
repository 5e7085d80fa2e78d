// Hands against the built-in server, played with the remote.
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "tests/flows/TableFlow.h"
#include "tests/support/LogWatch.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using wire::GameCmd;

class Hand : public TableFlow {
 protected:
  /// Chair 2, which follows the player, becomes the landlord.
  static server::FixedDeal farmerDeal(const std::string& ownCards = {}) {
    server::FixedDeal deal = quietDeal(ownCards);
    deal.firstCaller = 2;
    deal.robotBids[2] = true;
    return deal;
  }

  // Compares the game's figures with the server's after the first finished hand, then begins
  // another. It expects exactly one finished hand, so a test can call it only once.
  void expectResultAndNextDeal() {
    game.wait(1);
    EXPECT_TRUE(player.table().isResultShown());
    EXPECT_EQ(game.server().handsFinished(), 1);
    EXPECT_EQ(me().getBean(), truth().beans);
    EXPECT_EQ(player.view().isWin(), truth().wins == 1);

    // Being ready is what starts the deal, so the cards have to be fixed before it.
    game.server().fixNextDeal(quietDeal());
    player.ready();
    EXPECT_FALSE(player.table().isResultShown());
    ASSERT_TRUE(player.awaitCursor(TableCursor::Call));
    // Each hand starts with 17 cards; the landlord's 20 come from the three at the bottom, so a
    // leftover from the last hand would show here.
    EXPECT_EQ(player.shownCards().GetCount(), 17);
  }
};

TEST_F(Hand, AsLandlordFromReadyToTheNextDeal) {
  // A fatal failure inside a helper ends only the helper. The macro ends the test as well, before
  // it goes on without a hand.
  ASSERT_NO_FATAL_FAILURE(startAsLandlord());
  EXPECT_EQ(player.shownCards(), truth().cards);
  EXPECT_EQ(player.shownCards().GetCount(), 20);
  EXPECT_TRUE(game.showsPicture("OKOutCard_Disable.png") && game.showsPicture("Retrun_Disable.png"));
  ASSERT_TRUE(player.playToResult());
  expectResultAndNextDeal();
}

TEST_F(Hand, AsFarmerFromReadyToTheNextDeal) {
  ASSERT_NO_FATAL_FAILURE(startHand(farmerDeal()));
  ASSERT_TRUE(player.bid(false) && player.awaitTurn());
  EXPECT_FALSE(player.view().meIsLord());

  // Called for its side effect: it discards the commands sent so far, so the next call sees only
  // what Back caused.
  sentCommands();
  game.key(Key::Back);
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::Pass));
  ASSERT_TRUE(player.playToResult());
  expectResultAndNextDeal();
}

TEST_F(Hand, SeveralInARowOnAnotherChairWithWildCards) {
  game.server().setFirstChair(2);
  ASSERT_TRUE(player.sitDown(Variant::WildCards));
  for (int hand = 1; hand <= 4; ++hand) {
    // The beans are set anew for each hand, so losses cannot add up over the four and keep the
    // player from the table.
    game.server().setBeans(20'000);
    ASSERT_TRUE(player.playHand(hand % 2 == 0));
    game.wait(1);
    EXPECT_EQ(game.server().handsFinished(), hand);
  }
}

TEST_F(Hand, IsDealtAgainWhenNobodyCalls) {
  ASSERT_NO_FATAL_FAILURE(startHand(quietDeal("3333")));
  // Set once the first deal is under way, so it applies to the second. The two hands differ in
  // their fours, which makes the comparison below meaningful.
  game.server().fixNextDeal(quietDeal("2222"));
  ASSERT_TRUE(player.awaitCursor(TableCursor::Call));
  const CardList first = player.shownCards();
  game.key(Key::Back);  // Passes only once cards are played.
  press({Key::Left, Key::Enter});

  ASSERT_TRUE(game.waitUntil([&] { return game.shows("没有一个人叫地主，重新发牌"); }));
  ASSERT_TRUE(player.awaitCursor(TableCursor::Call));
  EXPECT_NE(player.shownCards(), first);
  EXPECT_EQ(player.shownCards(), truth().cards);
}

TEST_F(Hand, CanBeShownDuringTheDeal) {
  ASSERT_NO_FATAL_FAILURE(startHand(quietDeal()));
  // Read before the hand is shown, because showing it and calling together raise the multiple
  // fourfold.
  const int multiple = player.view().m_sEnvironment.nMultiple;
  game.wait(1);
  game.key(Key::Enter);
  ASSERT_TRUE(player.bid(true));
  EXPECT_TRUE(truth().hand->seats[0].bMingPai);
  EXPECT_EQ(player.view().m_sEnvironment.nMultiple, 4 * multiple);
}

TEST_F(Hand, RobAndSuperDoubleAreRefusedForLackOfBeans) {
  ASSERT_NO_FATAL_FAILURE(startHand(farmerDeal()));
  // Lowers only the game's own figure and not the server's, so the refusal has to come from the
  // game.
  me().setBean(GlobalData::getGlobalData()->entryBeanFloor);

  ASSERT_TRUE(player.awaitCursor(TableCursor::Rob));
  EXPECT_TRUE(game.shows("抢地主会消耗"));
  // The watch must begin before the key, since the message is looked for in the log and not on the
  // screen.
  const LogWatch log;
  game.key(Key::Enter);
  // The doubling, which may come at once, takes the toast away again.
  EXPECT_THAT(log.text, HasSubstr("TipMsg = 没有足够的金豆抢地主"));

  ASSERT_TRUE(player.awaitCursor(TableCursor::Double));
  // The refused attempt counts as a pass and does not leave the player without an answer.
  EXPECT_EQ(truth().hand->seats[0].cbRobState, wire::kRobPass);
  press({Key::Right, Key::Right, Key::Enter});
  EXPECT_TRUE(game.shows("没有足够的金豆超级加倍"));
  ASSERT_TRUE(player.awaitPhase(enGame_OutCard));
  EXPECT_EQ(player.view().player(0).cbDoubleState, wire::kNoDouble);
}

TEST_F(Hand, ExpiryTurnsAutoPlayOnAndAKeyTurnsItOff) {
  server::FixedDeal deal = quietDeal();
  // With robots that pass, the turn soon comes back to the player, who can then be watched over
  // several turns.
  deal.robotsAlwaysPass = true;
  ASSERT_NO_FATAL_FAILURE(startAsLandlord(deal));
  sentCommands();
  // Nothing may be sent 0.8 seconds past the limit, but by 1.1 seconds past it both the expiry and
  // a card must have gone out.
  game.wait(player.view().m_sServerConfig.wOutCardTime + 0.8);
  EXPECT_THAT(sentCommands(), IsEmpty());
  game.wait(0.3);
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::OutCardTimeOut, GameCmd::OutCard));
  EXPECT_TRUE(game.showsPicture("delegating.png"));

  ASSERT_TRUE(player.awaitTurn());
  // With auto-play on, a card goes out within 1.2 seconds and no expiry is reported.
  game.wait(1.2);
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::OutCard));

  game.key(Key::Left);
  EXPECT_FALSE(game.showsPicture("delegating.png"));
  ASSERT_TRUE(player.awaitTurn());
  // Five silent seconds show that the key gave the turn back to the player for good and did not
  // just delay the next card.
  game.wait(5);
  EXPECT_THAT(sentCommands(), IsEmpty());
}

TEST_F(Hand, ARocketIsPassedWithoutAKey) {
  ASSERT_NO_FATAL_FAILURE(startHand(farmerDeal()));
  ASSERT_TRUE(player.bid(false) && player.awaitTurn());
  // A copy of the server's state is altered and shown to the table alone, so the server itself
  // knows nothing of the rocket.
  wire::Snapshot snapshot = *truth().hand;
  snapshot.seats[1].sLastOut = {SUIT_ROCKET, {{kBigJoker, CARDTYPE_SPADE}, {kSmallJoker, CARDTYPE_SPADE}}};
  player.view().OnSceneChanged(snapshot);
  EXPECT_TRUE(game.showsPicture("Tips_no_card_out.png"));

  sentCommands();
  game.wait(1);
  EXPECT_THAT(sentCommands(), ElementsAre(GameCmd::Pass));
  EXPECT_FALSE(game.showsPicture("Tips_no_card_out.png"));
}

TEST_F(Hand, TheLastCardIsLedWithoutAKey) {
  // Sixteen cards in four fours and one more make 17, and the bottom's three bring the landlord to
  // 20.
  server::FixedDeal deal = quietDeal("3333444455556666X");
  deal.bottom = "777";
  deal.robotsAlwaysPass = true;
  ASSERT_NO_FATAL_FAILURE(startAsLandlord(deal));
  for (const int value : {kThree, kFour, kFive, kSix, kSeven}) {
    ASSERT_TRUE(player.awaitTurn());
    player.raiseExactly(std::vector(4, value));
    game.key(Key::Enter);
  }
  // No key is pressed from here on, so the hand has to come to its end by itself.
  ASSERT_TRUE(game.waitUntil([&] { return player.table().isResultShown(); }, 15));
  EXPECT_TRUE(player.view().isWin() && player.view().isChunTian());
}

TEST_F(Hand, AWildCardCompletesAPairAndABombWaitsForTheChooser) {
  // Between them the player and chair 1 hold all four queens, sevens and eights. The bottom can
  // therefore add none, and the player's single seven and three eights need a queen to become a
  // pair and a bomb.
  server::FixedDeal deal = quietDeal("QQ7888");
  deal.hands[1] = "QQ7778";
  deal.wildValue = kQueen;
  deal.robotsAlwaysPass = true;
  ASSERT_NO_FATAL_FAILURE(startAsLandlord(deal, Variant::WildCards));
  EXPECT_TRUE(game.showsPicture("hongtao12.png")) << "the wild cards have a face";
  const auto lastPlay = [&] { return truth().hand->seats[0].sLastOut; };

  ASSERT_TRUE(player.raiseExactly({kQueen, kSeven}));
  game.key(Key::Enter);
  game.frame();
  EXPECT_EQ(lastPlay().cbSuitType, SUIT_DOUBLE);
  // The queen is sent as a seven, and its special suit tells the server that it is a wild card.
  EXPECT_THAT(lastPlay().cards, testing::Contains(wire::Card{kSeven, CARDTYPE_GUID}));

  ASSERT_TRUE(player.awaitTurn() && player.raiseExactly({kQueen, kEight, kEight, kEight}));
  LayerMsgBoxChooseLaizi& chooser = *player.table().getLayerMsgBoxChooseLaizi();
  sentCommands();
  // The first Enter meets four raised cards that can be read in more than one way. After the whole
  // sequence the chooser must be closed, the cards still raised and nothing sent.
  press({Key::Enter, Key::Down, Key::Enter, Key::Back});
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(player.table().getLayerMyCards()->raisedCards().GetCount(), 4);
  EXPECT_THAT(sentCommands(), IsEmpty());

  game.key(Key::Enter);
  ASSERT_TRUE(chooser.isVisible());
  // Takes the first of the offered readings, which the server must record as a bomb made with a
  // wild card.
  chooser.onPaixing1();
  game.frame();
  EXPECT_EQ(lastPlay().cbSuitType, SUIT_SOFT_BOMB);
}

TEST_F(Hand, ARuinedRobotStaysForTheResultAndIsReplacedForTheNextHand) {
  server::FixedDeal deal = quietDeal("3333 4444 5555 6666 7");
  // The single seven and the bottom's three make a fifth bomb, so five plays of four use up all 20
  // cards.
  deal.bottom = "777";
  deal.robotShows = {false, true, true};
  // Shown hands, super doubles and five bombs raise the stake until the robot on chair 1 loses
  // everything.
  deal.robotDoubles.fill(wire::kSuperDouble);
  deal.robotsAlwaysPass = true;
  ASSERT_NO_FATAL_FAILURE(startAsLandlord(deal));
  // Looks the user up each time, because another robot may sit on the chair by the next hand.
  const auto neighbour = [] { return UserManager::getUserManager()->getUserByLogicChair(1); };
  const int32_t robot = neighbour()->getDBID();
  for (const int value : {kThree, kFour, kFive, kSix, kSeven}) {
    ASSERT_TRUE(player.awaitTurn() && player.raiseExactly({value, value, value, value}));
    game.key(Key::Enter);
  }
  ASSERT_TRUE(player.awaitPhase(enGame_End));
  game.wait(5);
  EXPECT_EQ(neighbour()->getDBID(), robot);
  EXPECT_EQ(neighbour()->getBean(), 0);

  player.ready();
  ASSERT_TRUE(player.awaitPhase(enGame_Bid));
  EXPECT_GT(neighbour()->getBean(), 0);
}

TEST_F(Hand, CannotBeLeftButTheTableCanAfterwards) {
  ASSERT_NO_FATAL_FAILURE(startHand(quietDeal()));
  game.key(Key::Back);
  game.wait(0.5);
  EXPECT_FALSE(game.shows("牌局还未结束"));
  // One Back alone says nothing. Two presses a tenth of a second apart count as a wish to leave,
  // which a running hand refuses.
  game.key(Key::Back);
  game.wait(0.1);
  game.key(Key::Back);
  game.wait(0.3);
  EXPECT_TRUE(game.shows("牌局还未结束，不能退出游戏！"));

  ASSERT_TRUE(player.bid(true) && player.playToResult());
  // The first Back only closes the result; the second leaves the table, this time without a double
  // press.
  game.key(Key::Back);
  EXPECT_FALSE(player.table().isResultShown());
  EXPECT_EQ(player.table().cursor(), TableCursor::Ready);
  game.key(Key::Back);
  game.wait(0.1);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_EQ(game.server().openLinks(server::LinkKind::Room), 0);
}

TEST_F(Hand, TheResultsQuitButtonLeaves) {
  ASSERT_NO_FATAL_FAILURE(startAsLandlord());
  ASSERT_TRUE(player.playToResult());
  press({Key::Left, Key::Enter});
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(Hand, APlayerWhoIsNotReadyIsCountedOut) {
  ASSERT_TRUE(player.sitDown());
  game.wait(3);
  for (const uint8_t chair : {1, 2}) {
    const NetUser& robot = *UserManager::getUserManager()->getUserByLogicChair(chair);
    // Hands the game a status message as if the server had sent it, since the countdown needs both
    // neighbours to be ready.
    receive(wire::Cmd::UserStatus, wire::bytesOf(CMD_GR_BroadCast_UserStatus{.dwUserDBID = robot.dbid,
                                                                             .cbStatus = wire::kUserReady,
                                                                             .wTable = robot.table,
                                                                             .cbChair = chair}));
  }
  ASSERT_TRUE(game.waitUntil([&] { return game.shows("另外两位玩家已准备开始，9秒后将自动退出"); }));
  // Still at the table after 9.8 seconds and gone after 10.2, so the player leaves about ten
  // seconds after the toast appears.
  game.wait(9.8);
  EXPECT_EQ(game.screen(), "table");
  game.wait(0.4);
  EXPECT_EQ(game.screen(), "rooms");
}

}  // namespace
}  // namespace landlord
