/*
 * Feeds the controller whole snapshots and single messages, and checks what each may change. A
 * snapshot replaces the table's state, but the doubling that arrived by message before it stays.
 * Chairs out of range, plays without cards and bodies that are too short must leave no trace. Some
 * effects lie outside the view, in the stored port, the match and the shared data.
 */
#include "ControllerTest.h"
#include "core/GlobalData.h"
#include "core/rooms/Match.h"
#include "core/store/IndexedKeys.h"

namespace landlord {
namespace {

using Snapshots = ControllerTest;
using Notifications = ControllerTest;

TEST_F(Snapshots, ReplaceTheHandButKeepWhatTheyDoNotCarry) {
  // Sent before the snapshot, which has no field set for it. The next player's factor of 4 must
  // survive, so the multiple of 6 becomes 24 for that seat and stays 6 for the own one.
  view.OnGameMessage(kNext, wire::GameMsg::JiaBei, wire::bytesOf(wire::kSuperDouble));
  wire::Snapshot snapshot = turn("3K5*", "44");
  snapshot.nMultiple = 6;
  snapshot.cbLandlordChair = kMe;
  snapshot.seats[kNext].bFlee = 1;
  // The reverse case also counts for isChunTian.
  snapshot.sGameEndInfor.cbAntiSpring = SGameEndInfor::kAntiSpring;
  view.OnSceneChanged(snapshot);

  EXPECT_TRUE(view.IsMeOutCard() && view.meIsLord() && view.isFaPaiOver() && view.isChunTian());
  // The wild card is sorted to the front, ahead of the higher K.
  EXPECT_EQ(view.player(kMe).m_lstHoldCards, cardsOf("5*K3"));
  EXPECT_EQ(ranks(view.playToBeat().lstCards), "44");
  EXPECT_EQ(view.getLogicPlayerBeiShu(kNext), 24);
  EXPECT_EQ(view.getLogicPlayerBeiShu(kMe), 6);
  EXPECT_EQ(view.getFleeChair(), 2);
}

TEST_F(Snapshots, AreNotTrustedWithChairsOrEmptyPlays) {
  wire::Snapshot snapshot = turn("34");
  // Chairs run from 0 to 2, so 7 must turn into no chair before it is used as an index.
  snapshot.cbLastOutChair = snapshot.cbLandlordChair = 7;
  // A type without cards counts as no play; otherwise the player would face a rocket that nobody
  // played.
  snapshot.seats[kNext].sLastOut.cbSuitType = SUIT_ROCKET;
  view.OnSceneChanged(snapshot);
  EXPECT_EQ(view.m_sEnvironment.cbLastOutChair, kNoChair);
  EXPECT_EQ(view.m_sEnvironment.cbLandlordChair, kNoChair);
  EXPECT_EQ(view.playToBeat().cbSuitType, SUIT_NONE);

  // Without a chair of one's own the snapshot is dropped whole, so the hand from before stays.
  NetUser::getMyNetUser()->chair = wire::kAnyChair;
  view.OnSceneChanged(turn("AAA"));
  EXPECT_EQ(hand(), "34");
}

TEST_F(Snapshots, TheLastPlayForgetsTheRoomToReturnTo) {
  setIntValueByKeyAndIndex("lastenterport", 0, 8001);
  wire::Snapshot snapshot = turn("3");
  view.OnSceneChanged(snapshot);
  // The fallback of -1 tells a missing entry from one that was set to 0.
  EXPECT_EQ(getIntValueByKeyAndIndex("lastenterport", 0, -1), 8001);
  snapshot.nGameState = enGame_LastOutCard;
  view.OnSceneChanged(snapshot);
  EXPECT_EQ(getIntValueByKeyAndIndex("lastenterport", 0, -1), 0);
}

TEST_F(Notifications, NeedNoScreenAndDropBadChairsAndShortBodies) {
  const Server_Config config{.wBaseScore1 = 3, .wBaseScore2 = 50};
  // Cut to 19 bytes, the message is ignored as a whole, and the base score stays 0.
  view.OnGameMessage(0, wire::GameMsg::Config, wire::bytesOf(config).first(19));
  EXPECT_EQ(view.getDifen(), 0);
  // Whole, it is accepted even without a sender's chair, and the base score is 3 * 50 = 150.
  view.OnGameMessage(wire::kNoChair, wire::GameMsg::Config, wire::bytesOf(config));
  EXPECT_EQ(view.getDifen(), 150);

  // Chair 3 is one past the last seat, and the next message has a valid chair but no body. Neither
  // may change a factor.
  view.OnGameMessage(3, wire::GameMsg::JiaBei, wire::bytesOf(wire::kDouble));
  view.OnGameMessage(kNext, wire::GameMsg::JiaBei, {});
  for (const SuperLandlordPlayer& seat : view.m_cPlayers) EXPECT_EQ(seat.doubleFactor(), 1);

  view.OnGameMessage(0, wire::GameMsg::RubyMatchTime, wire::bytesOf(Ruby_Tip_MatchTime{}));
  EXPECT_TRUE(Match::getMatch()->isMatchTime);

  view.OnSceneChanged(turn("34"));
  view.OnGameMessage(0, wire::GameMsg::Redeal, {});
  EXPECT_FALSE(view.isFaPaiOver());
}

TEST_F(Notifications, ARobNeedsItsCostAboveTheRoomsFloor) {
  // The cost of 1000 on top of the floor of 7000 asks for 8000 beans. One less leaves the multiple
  // at 1, and exactly 8000 doubles it.
  view.OnGameMessage(0, wire::GameMsg::Config, wire::bytesOf(Server_Config{.wRobGold = 1000}));
  GlobalData::getGlobalData()->entryBeanFloor = 7000;
  for (const auto& [beans, multiple] : {std::pair{7999, 1}, {8000, 2}}) {
    NetUser::getMyNetUser()->setBean(beans);
    view.OnButtonRob();
    EXPECT_EQ(view.m_sEnvironment.nMultiple, multiple) << beans;
  }
}

}  // namespace
}  // namespace landlord
