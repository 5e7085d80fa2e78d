/*
 * Feeds station, rule and server records to RoomManager and player records to UserManager, as the
 * network would, and checks which room is entered and who sits where. A station's server gets the
 * station's id as its port, so the port that FakeListener records tells which station was chosen.
 * Bean balances pass through both managers: entering a room decides whether the real balance is
 * set aside, the own player's arrival replaces it, and restoreRealBeans() brings it back. The
 * order of these calls is thus part of what a test checks.
 */
#include "core/UserManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Settings.h"
#include "tests/core/CoreTest.h"

namespace landlord {
namespace {

using enum enStationArea;

// Values of the fourth rule word.
constexpr int kLaizi = 1, kSortKey = 10, kClosed = 9000, kShake = 80000, kPractice = 90000, kHidden = 1000000,
              kNoQuickEnter = 1000000000;

class Rooms : public CoreTest {
 protected:
  // Account 1 is the own player, so arrive(1, ...) updates `me` while other numbers add opponents.
  Rooms() { me.setDBID(1); }

  /// A station, with one server whose port is the station's id unless `served` is false.
  void addStation(uint16_t id, int floor, int flags = 0, int ceiling = 0, bool served = true,
                  const std::string& name = {}) {
    tagGameStation station{.dwStationID = id};
    // The rules carry no station id here, only the name. Both records must have the same name to
    // belong together.
    CMD_GP_Station_AddInfo rules{.dwRule1 = floor, .dwRule4 = flags, .dwRule5 = ceiling};
    station.szName.set(name.empty() ? fmt::format("场{}", id) : name);
    rules.szName.set(name.empty() ? fmt::format("场{}", id) : name);
    rooms.onNetGetStationList({&station, 1});
    rooms.onNetGetStationAddInfo({&rules, 1});
    if (served) addServer(id, id, 0, 100);
  }

  void addServer(uint32_t station, uint16_t port, uint16_t online, uint16_t capacity) {
    const tagGameServer server{
        .dwStationID = station, .wOnline = online, .wCapacity = capacity, .wPort = port};
    rooms.onNetGetRoomList({&server, 1});
  }

  void arrive(int32_t dbid, uint8_t chair, int32_t beans = 0) {
    // A fresh record, as a room would send it: password, rubies and ranks are not filled in.
    NetUser record;
    record.dbid = dbid;
    record.table = 5;
    record.chair = chair;
    record.status = wire::kUserSeated;
    record.beans = beans;
    users.onUserEnter(record);
  }

  // Sends the status and then runs the check for players who left; with kUserFree the two together
  // take an opponent off the table.
  void changeStatus(int32_t dbid, uint8_t status) {
    users.onUserStatus({.dwUserDBID = dbid, .cbStatus = status});
    users.checkIsUserLeft(dbid);
  }

  RoomManager& rooms = *RoomManager::getRoomManager();
  UserManager& users = *UserManager::getUserManager();
};

TEST_F(Rooms, StationsAreShownByAreaAndSortKey) {
  // The flags share one number by decimal places. 12 * kSortKey + 2 * kHidden is 2000120: sort key
  // 12, and a 2 in the millions, where only a 1 hides the station. Ten times kHidden puts a 0
  // there, so station 5 is shown as well.
  addStation(1, 0, 3 * kSortKey);
  addStation(2, 0, 12 * kSortKey + 2 * kHidden);
  addStation(3, 0, kHidden);
  addStation(4, 0, kShake);
  addStation(5, 0, kLaizi + 10 * kHidden);
  addStation(6, 0, 0, 0, true, "新手场, 欢迎 光临");
  const auto named = [](const char* name) { return testing::Property(&StationEx::getName, name); };
  // Names are converted as every received text is.
  EXPECT_THAT(rooms.getStationEx(Normal), ElementsAre(named("场2"), named("场1"), named("新手场,欢迎 光临")));
  EXPECT_THAT(rooms.getStationEx(Laizi), ElementsAre(named("场5")));
  EXPECT_EQ(rooms.getStationCount(), 6);
}

TEST_F(Rooms, QuickEnterTakesTheDearestStationThatThePlayerCanAfford) {
  addStation(1, 10000);
  addStation(2, 4000, kNoQuickEnter);
  addStation(3, 3000, kClosed);
  addStation(4, 1000);
  addStation(5, 100, kNoQuickEnter);
  addStation(6, 0, kClosed);
  // 10000 beans just reach station 1. With 5000, station 2 takes no quick entry and 3 is closed,
  // so 4 is chosen. With 50 no open station is affordable, and the choice falls on 5, the open one
  // with the lowest floor, despite its flag.
  for (const int beans : {10000, 5000, 50}) {
    me.setBean(beans);
    EXPECT_TRUE(rooms.quickEnterRoom(Normal));
  }
  EXPECT_THAT(listener.ports, ElementsAre(1, 4, 5));
  EXPECT_EQ(global.entryBeanFloor, 100);
  EXPECT_EQ(rooms.enterType, enEnterRoomType::Quick);
}

TEST_F(Rooms, NothingIsEnteredWithoutAStationAServerOrRoomUnderTheCeiling) {
  EXPECT_FALSE(rooms.quickEnterRoom(Normal));
  EXPECT_FALSE(rooms.enterYaoYiYaoRoom());
  // This station has no server yet, so neither way of entering it works.
  addStation(1, 0, 0, 500, false);
  EXPECT_FALSE(rooms.quickEnterRoom(Normal));
  EXPECT_FALSE(rooms.enterRoom(Normal, 1));
  addServer(1, 1, 0, 100);
  // One bean above the ceiling of 500. This is the only failure here that the listener is told
  // about.
  me.setBean(501);
  EXPECT_FALSE(rooms.enterRoom(Normal, 0));
  EXPECT_EQ(listener.refusals, 1);
  EXPECT_THAT(listener.ports, IsEmpty());
}

TEST_F(Rooms, TheFirstServerThatIsNotFullOrElseTheEmptiest) {
  // Each server's port equals its load out of 100. 50 is the first that is not full, ahead of the
  // emptier 10; 90 still counts as not full; and where all are full, 92 is the emptiest.
  const std::pair<std::vector<uint16_t>, int> cases[] = {
      {{95, 50, 10}, 50}, {{95, 92, 99}, 92}, {{90, 10}, 90}};
  for (const auto& [loads, chosen] : cases) {
    // Servers of the previous case would otherwise still belong to station 1.
    rooms.clear();
    for (const uint16_t online : loads) addServer(1, online, online, 100);
    ASSERT_TRUE(rooms.enterRoom(1, enEnterRoomType::Chosen));
    EXPECT_EQ(listener.ports.back(), chosen);
  }
}

TEST_F(Rooms, AReconnectionGoesBackToTheLastRoomAlsoAStoredOne) {
  addStation(1, 0);
  arrive(2, 1);
  // Without an address and without a stored room there is nowhere to go back to.
  EXPECT_FALSE(rooms.enterReconnectRoom(0, 0));
  EXPECT_TRUE(rooms.enterReconnectRoom(0x0100007F, 9000));
  // Going back clears the table: the opponent who arrived before is gone and the own player
  // remains.
  EXPECT_EQ(users.getPlayerCount(), 1);
  // With this flag set, entering station 1 leads to the stored port 9000 instead of port 1.
  global.setReconnect(true);
  rooms.enterRoom(Normal, 0);
  EXPECT_THAT(listener.ports, ElementsAre(9000, 9000));
  EXPECT_EQ(Settings::getInt("last_logon_ip"), 0x0100007F);
}

TEST_F(Rooms, RealBeansAreSetAsideOnceAndRestoredOnce) {
  addStation(1, 0, kShake);
  addStation(2, 0, 0, 50000);
  me.setBean(100000);
  rooms.enterYaoYiYaoRoom();
  arrive(1, 0, 1000);
  // Coming back to the shake room must not set aside the 1000 room beans as if they were the real
  // balance.
  rooms.enterType = enEnterRoomType::Reconnect;
  rooms.enterReconnectRoom();
  arrive(1, 0, 900);
  EXPECT_EQ(me.getBean(), 900);
  // The station's ceiling of 50000 is held against the 100000 beans set aside, not against the 900
  // shown in the room.
  EXPECT_FALSE(rooms.canEnterStation(rooms.getStationEx(Normal).at(0)));

  users.restoreRealBeans();
  // A score that arrives after the restore still belongs to the room and must not touch the real
  // balance.
  users.refreshScore(1, 800, 0, 0, 0);
  EXPECT_EQ(me.getBean(), 100000);
  me.setBean(120000);
  // The first restore used up the kept balance, so a second one leaves the newer 120000 alone.
  users.restoreRealBeans();
  EXPECT_EQ(me.getBean(), 120000);
}

TEST_F(Rooms, BeansKeptInPracticeDoNotOverwriteThoseWonLater) {
  addStation(1, 0, kPractice + kSortKey);
  addStation(2, 0);
  me.setBean(5000);
  // Index 0 is the practice station, whose sort key of 1 puts it ahead of station 2.
  rooms.enterRoom(Normal, 0);
  arrive(1, 0, 1000);
  EXPECT_EQ(global.keptBeans, 5000);
  EXPECT_EQ(Match::getMatch()->getMatchType(), enStationMatchType::Normal);

  rooms.enterRoom(Normal, 1);
  arrive(1, 0, 5000);
  // These beans are won in an ordinary room, so the 5000 kept from practice must not come back
  // over them.
  users.refreshScore(1, 6000, 0, 0, 0);
  users.restoreRealBeans();
  EXPECT_EQ(me.getBean(), 6000);
}

TEST_F(Rooms, EachPlayerHasOneSeatAndThereAreThree) {
  arrive(1, 2);
  arrive(2, 0, 10);
  // The same account again replaces its record instead of taking a second seat, so its beans
  // become 20.
  arrive(2, 0, 20);
  arrive(9, kNoChair);
  EXPECT_EQ(users.getPlayerCount(), 2);
  // Seen from the own chair 2, chair 0 is display seat 1.
  EXPECT_EQ(users.getUserByDisplayChair(1)->getBean(), 20);
  EXPECT_EQ(users.getUserByDBID(0), nullptr);
  arrive(3, 1);
  // Chair 1 already belongs to player 3, so the newcomer is not taken in.
  arrive(4, 1);
  EXPECT_EQ(users.getUserByDBID(4), nullptr);

  changeStatus(2, wire::kUserReady);
  EXPECT_FALSE(users.isTwoOtherPlayerReady());
  changeStatus(3, wire::kUserReady);
  EXPECT_TRUE(users.isTwoOtherPlayerReady());

  changeStatus(2, wire::kUserFree);
  EXPECT_EQ(users.getPlayerCount(), 2);
  changeStatus(1, wire::kUserFree);
  EXPECT_EQ(users.getPlayerCount(), 1);
  // The own chair can still be read here after the own player has left the table.
  EXPECT_EQ(me.lastStatus.chair, 2);
  // Moves the own player away from index 0, so that an empty seat is not hidden behind a real
  // match.
  me.userIndex = 8;
  EXPECT_EQ(users.getUserByUserIndex(0), nullptr);
}

TEST_F(Rooms, ARoomsRecordLeavesWhatOnlyTheHallKnows) {
  me.setPassword("secret");
  me.rubies = 12;
  me.allRank = 3;
  arrive(1, 0);
  EXPECT_EQ(me.getUserPassword(), "secret");
  EXPECT_EQ(me.getRubyStr() + ' ' + me.getAllRankStr(), "12 3");
  // Any head from 1047 to 1049 will do.
  EXPECT_NEAR(me.getHeadID(), 1048, 1);
}

TEST_F(Rooms, APlayersTexts) {
  me.setUserName("xxQuelp@zz");
  EXPECT_EQ(me.getName(), "zz");
  me.setCity("a乌鲁木齐市");
  EXPECT_EQ(me.getCityStr(), "a乌鲁木齐");
  // No games have been played yet, so the rate must not divide by zero.
  EXPECT_EQ(me.getWinRateStr(), "0.00%");
  // 3 games won and 1 lost give 3 / 4.
  users.refreshScore(1, 0, 0, 3, 1);
  EXPECT_EQ(me.getWinRateStr(), "75.00%");
}

TEST_F(Rooms, TheRoomsPropertyListKeepsTheRubiesFirstAndSkipsUnknownKinds) {
  PropertyManager& properties = *PropertyManager::getPropertyManager();
  const auto owns = [](int id, int count) {
    return testing::AllOf(testing::Field(&Property::id, id), testing::Field(&Property::count, count));
  };
  properties.add(Property::kGoldBox, 1);
  properties.setCount(Property::kRuby, 300);
  // Kind 9 is unknown and skipped. The ruby count of 44 is ignored too: rubies keep their 300 and
  // stay first although the list names them third.
  const CMD_GR_UserGamePropInfo list[] = {{2, 1}, {9, 1}, {1, 44}, {7, 3}};
  properties.onRecvMyProp(list);
  EXPECT_THAT(properties.owned(), ElementsAre(owns(1, 300), owns(2, 1), owns(7, 3)));

  // For rubies the second number is the new total, 15. Other kinds add the third number: 3 - 1 = 2
  // for kind 7, and 1 for kind 4 whatever its second number says. Kind 6 is skipped.
  for (const CMD_GR_GameProp_Change change :
       {CMD_GR_GameProp_Change{1, 15, 3}, {7, 0, -1}, {4, 9, 1}, {6, 1, 1}})
    properties.onChangeMyProp(change);
  // A property that is used up stays in the list with a count of 0.
  properties.reduceCount(2);
  EXPECT_THAT(properties.owned(), ElementsAre(owns(1, 15), owns(2, 0), owns(7, 2), owns(4, 1)));

  // A total past the 32-bit range stays at its end instead of turning round.
  properties.add(Property::kCoupon, INT32_MAX);
  // From 1 this leads to INT32_MIN + 1, and the next change reaches the end itself. The coupons
  // meet the upper end, as 2 + INT32_MAX does not fit.
  properties.onChangeMyProp({4, 0, INT32_MIN});
  properties.onChangeMyProp({4, 0, -1});
  EXPECT_THAT(properties.owned(),
              ElementsAre(owns(1, 15), owns(2, 0), owns(7, INT32_MAX), owns(4, INT32_MIN)));
}

}  // namespace
}  // namespace landlord
