// Entering a room, the requests to it byte for byte, its keep-alive, and what it sends.
#include "core/UserManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/RoomManager.h"
#include "core/store/IndexedKeys.h"
#include "net/PingManager.h"
#include "tests/net/Session.h"

namespace landlord::test {
namespace {

const std::string kLogonFinish = "96 33 0000";
const std::string kLogonAck = "97 32 0000 01000080 ffffff7f ffff ffff 00";
// The body is 4 bytes, the game state 08, then 47, 69 and 2 more: 123 in all. The leading space
// lets it be joined to a command such as "03 00 83".
const std::string kIdleSnapshot = " 00*4 08 00*47 00*69 0000";

class Room : public Session {
 protected:
  Room() {
    me.dbid = 7;
    me.setPassword("pw");
    show(UI_Room);
  }

  // Goes only as far as the logon and leaves the server's answer to the test, which can first set
  // a flag or let time pass.
  void connect(enEnterRoomType type = enEnterRoomType::Chosen) {
    RoomManager::getRoomManager()->enterRoom(listener.endpoint.address, listener.endpoint.port, type);
    EXPECT_EQ(screen.heard(), Notes{"wait true"});
    // Long enough to carry the key, so that it would go out in front of the logon.
    EXPECT_FALSE(net.sendGetTop10Rank());
    acceptLink();
    wire::Bytes logon = nextSent();
    ASSERT_EQ(logon.size(), 82u);
    // Offset 38 is 4 for the command, 4 for the id, 16 for the password, 4 for two short numbers
    // and 10 for zeros. Overwriting these twelve bytes lets the whole frame be compared.
    std::fill_n(&logon[38], 12, std::byte{0xAA});  // random
    EXPECT_EQ(hex(logon), hex(bytes("96 02 0000 07000000 'pw' 00*14 0e00 0300 00*10 aa*12 8c0a0000 8c0a0000 "
                                    "'MOBILE501' 00*3 dc070000 03000000 01000000")));
  }

  // Takes all three frames that follow the logon off the stream; one left unread would be taken
  // for the next frame that a test expects.
  void enter() {
    connect();
    serverSends(kLogonFinish);
    expectSent(kLogonAck);
    expectSent("81 1c000f00");
    expectSent("98 32 0000 0000 ffff ff 00");
  }

  /// Nothing was sent before this request.
  void expectSilence() {
    // Frames arrive in order, so if this known request is the next one read, nothing was waiting
    // ahead of it.
    net.sendUserExit();
    expectSent("04 03");
  }

  PingManager& ping = *PingManager::getPingManager();
};

TEST_F(Room, RequestsHaveTheirLayouts) {
  enter();
  PropertyManager& properties = *PropertyManager::getPropertyManager();
  // With one box in stock the first useProp sends a frame and the second sends none, which the
  // silence after the list confirms.
  properties.setCount(Property::kGoldBox, 1);

  net.sendCommand(wire::Cmd::Ready);
  net.sendVersion();
  net.sendEnableLookOn();
  net.sendGameCmd(wire::GameCmd::Rob, wire::kRob);
  net.sendChatMsg("斗!");
  net.sendMsgBoxRet(37, 2, 1);
  net.getTaskText();
  net.sendGetTop10Rank();
  net.sendRefreshBeanCmd(7);
  net.useProp(Property::kGoldBox);
  net.useProp(Property::kGoldBox);
  for (const char* layout :
       {"04 04 0000", "03 c9 1d000e00", "03 c4 01000000 02000000 00000000", "03 c2 00 00000000", "03 48 03",
        "1f 00*8 ffffffff 04000000 00000000 b6b7 '!'", "c8 0e 0000 25000000 02000000 01", "98 74 0000 00*8",
        "98 70 0000 07000000", "98 69 0000 07000000 01000000", "98 72 0000 03 01 00*8"})
    expectSent(layout);
  expectSilence();

  // The last character takes two bytes in GBK and is left out whole, so 1003 bytes of text follow
  // the 21 in front of them.
  net.sendChatMsg(std::string(1003, 'a') + "斗");
  EXPECT_EQ(nextSent().size(), 1 + 20 + 1003u);
  // Of a long line only its first 1024 bytes are converted: 341 characters, and half of one is dropped.
  std::string longLine;
  for (int i = 0; i < 400; ++i) longLine += "斗";
  net.sendChatMsg(longLine);
  EXPECT_EQ(nextSent().size(), 1 + 20 + 341 * 2u);
}

TEST_F(Room, TheShakeRoomGetsAPositionInsteadOfASitRequest) {
  global.shake = {.latitude = 2, .longitude = 1};
  connect(enEnterRoomType::Shake);
  serverSends(kLogonFinish);
  expectSent(kLogonAck);
  // Longitude goes first: 00*6 f03f is the double 1 and 00*7 40 the double 2, low byte first.
  expectSent("98 6e 0000 00*6 f03f 00*7 40 01 02010000");
  expectSilence();
  EXPECT_EQ(screen.heard(), Notes{"close loading true"});
}

TEST_F(Room, TooFewBeansCloseTheLinkInTheMiddleOfADrain) {
  connect();
  global.beansTooLow = true;
  serverSends(kLogonFinish);
  // This frame can already be waiting when the one before it makes the client close the link; "sit
  // 1" must not reach the screen even then.
  serverSends("04 02 01");
  ASSERT_TRUE(runUntil([&] { return !net.getEncTcpRoom(); }));
  passSeconds(60);
  EXPECT_EQ(screen.heard(), Notes{"close loading false"});
  EXPECT_FALSE(global.beansTooLow);
}

TEST_F(Room, SilenceTimesOutAndACloseComesAfterTheFramesBeforeIt) {
  connect();
  passSeconds(11);
  EXPECT_EQ(screen.heard(), Notes{"room time-out"});
  serverSends("04 02 01");
  server = Peer();
  // Looks at the notes without taking them: heard() would empty the list at each poll, and the two
  // might never be seen together.
  ASSERT_TRUE(runUntil([&] { return screen.notes == Notes{"sit 1", "disconnected"}; }));
  EXPECT_TRUE(net.isRoomLinkLost());
}

TEST_F(Room, ADelayedCloseSparesAQuickReturn) {
  enter();
  net.delayCloseGameConnect();
  passSeconds(2);
  enter();
  passSeconds(3);
  // Five seconds have passed since the first close was asked for, and the lines below show that
  // three are enough. Entering again has therefore cancelled it.
  EXPECT_TRUE(net.getEncTcpRoom());
  net.delayCloseGameConnect();
  passSeconds(3);
  EXPECT_TRUE(server.seesClose());
}

TEST_F(Room, TheKeepAliveGivesUpOnlyWhenAnAnswerFailsToCome) {
  enter();
  const auto expectPing = [&] {
    // Nothing goes out for ten seconds, a ping on the eleventh, and for ten more a missing answer
    // is tolerated.
    passSeconds(10);
    expectSilence();
    passSeconds(1);
    EXPECT_THAT(hex(nextSent()), testing::MatchesRegex("16 05 .. .. .. .. "));
    passSeconds(10);
    EXPECT_FALSE(ping.isPingTimeOut());
  };
  expectPing();
  fromRoom("16 06");
  expectPing();
  // This is the eleventh second since the ping, so the answer below comes too late: the time-out
  // stands and no further ping goes out.
  passSeconds(1);
  fromRoom("16 06");
  passSeconds(60);
  EXPECT_TRUE(ping.isPingTimeOut());
  expectSilence();
  net.closeEncTcpRoom();
  EXPECT_FALSE(ping.isPingTimeOut());
}

TEST_F(Room, SnapshotsNeedTheTableAndNotificationsDoNot) {
  enter();
  EXPECT_EQ(fromRoom("03 00 83" + kIdleSnapshot), Notes{});
  EXPECT_EQ(fromRoom("03 02 6f 04"), Notes{"game 2 111 04 "});
  EXPECT_EQ(getIntValueByKeyAndIndex("lastenterport", 0, 0), 0);

  show(UI_Game);
  // Has 50 of the 123 bytes of a snapshot, so it raises no note; being first in line, it has been
  // handled by the time the other frames give their four.
  serverSends("03 00 83 00*50");
  serverSends("03 00 83" + kIdleSnapshot);
  serverSends("03 00 81" + kIdleSnapshot);
  serverSends("03 00 92 14000000");
  ASSERT_TRUE(runUntil([&] { return screen.notes.size() == 4; }));
  EXPECT_EQ(screen.heard(), (Notes{"snapshot 8", "first scene", "snapshot 8", "rule 20"}));
  expectSent("03 c1");
  expectSilence();
  EXPECT_EQ(getIntValueByKeyAndIndex("lastenterport", 0, 0), listener.endpoint.port);
}

TEST_F(Room, UsersComeScoreChatAndLeave) {
  show(UI_Game);
  const UserManager& users = *UserManager::getUserManager();
  // The size 3500 is 53 and counts from itself to the end of the name. The 11 further on is 17:
  // the filler ee and four numbers of four bytes.
  const auto come = [&](const std::string& status) {
    fromRoom("98 01 0000 3500 08000000 0900 0000 1804 0000 0500 00*8 02 " + status +
             " 01 00 00 00 00 11 ee 01000000 02000000 03000000 04000000 04 04 b6b7");
  };
  // The entries have widths 1, 4, 4, 4 and 4, which match the ee, beans, score, wins and losses in
  // the blocks of the users who come.
  fromRoom("97 02 0000 01 63 00*17 04 11 00*17 04 00 00*17 04 01 00*17 04 02 00*17");
  come("07");
  EXPECT_FALSE(users.getUserByDBID(8));
  come("03");
  const NetUser* user = users.getUserByDBID(8);
  ASSERT_TRUE(user);
  EXPECT_EQ(std::tuple(user->getNickName(), user->beans, user->score, user->wins, user->losses),
            std::tuple("斗", 1, 2, 3, 4));
  // A block that stops before the wins and the losses leaves them at 0, and the player is still seated.
  fromRoom(
      "98 01 0000 2d00 09000000 0c00 0000 1804 0000 0500 00*8 00 03 01 00 00 00 00 09 ee 05000000 06000000 "
      "04 04 b6b7");
  const NetUser* shortBlock = users.getUserByDBID(9);
  ASSERT_TRUE(shortBlock);
  EXPECT_EQ(std::tuple(shortBlock->beans, shortBlock->score, shortBlock->wins, shortBlock->losses),
            std::tuple(5, 6, 0, 0));

  EXPECT_EQ(fromRoom("98 04 0000 08000000 11 ee 0a000000 fbffffff 00*8"), Notes{"score 8 10 -5"});
  // A length of 10 is 16, one short of the 17 bytes laid down above, so the beans stay as they
  // were.
  EXPECT_EQ(fromRoom("98 04 0000 08000000 10 ee*16"), Notes{});
  EXPECT_EQ(user->beans, 10);

  const auto chat = [&](const std::string& speaker, const std::string& text) {
    // The speaker is found by the short id he came with, 0900, not by the 8 that the notes print.
    // ffff gives the player himself, and an unknown id gives no speaker.
    return fromRoom("1f 00*4 " + speaker + " 0000 ff*4 04000000 00*4 " + gbk(text));
  };
  EXPECT_EQ(chat("0900", "<img src='file://%local_directory%/images/12.gif'>好{}%s"),
            Notes{"8 says [12]好{}%s"});
  EXPECT_EQ(chat("ffff", "hi"), Notes{"7 says hi"});
  EXPECT_EQ(chat("0a00", "hi"), Notes{"-1 says hi"});
  EXPECT_EQ(chat("0900", "[12]"), Notes{});

  // A status is ignored when it comes by the hall's link, and below when its last byte, the chair,
  // is missing.
  EXPECT_EQ(fromHall("98 03 0000 08000000 04 0000 0500 02"), Notes{});
  EXPECT_EQ(fromRoom("98 03 0000 08000000 04 0000 0500"), Notes{});
  EXPECT_EQ(fromRoom("98 03 0000 08000000 04 0000 0600 01"), Notes{"status 4"});
  EXPECT_EQ(std::tuple(user->table, user->chair), std::tuple(6, 1));
  fromRoom("98 03 0000 08000000 01 0000 ffff ff");
  EXPECT_FALSE(users.getUserByDBID(8));
}

TEST_F(Room, OnlyOwnablePropertiesEnterThePlayersList) {
  show(UI_Game);
  const PropertyManager& properties = *PropertyManager::getPropertyManager();
  fromRoom("98 73 0000 02 03 00*8");
  EXPECT_EQ(fromRoom("98 6c 0000 02 02000000 ffffffff 00*5"), Notes{"prop 2"});
  EXPECT_EQ(fromRoom("98 6c 0000 fc 05000000 01000000 00*5"), Notes{"prop 252"});
  // The body is 1 + 12 bytes, one short of the 14 in the changes above, so the count stays at 2
  // instead of falling to 0.
  EXPECT_EQ(fromRoom("98 6c 0000 02 00*12"), Notes{});
  EXPECT_EQ(properties.getByID(2).count, 2);
  EXPECT_EQ(properties.findByID(252), -1);
}

}  // namespace
}  // namespace landlord::test
