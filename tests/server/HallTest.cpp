/*
 * Checks what the hall remembers and whom it answers: accounts, ports, the daily gift and changes
 * of name. Most requests go out on a new connection, so an answer depends on what the server knows
 * of the account and not on the link. Time moves by adding to _now, and restart() separates what
 * is stored on disk from what lives only in one run.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "tests/server/BareClient.h"

namespace landlord::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using wire::Cmd;
using HallServer = ServerTest;
using GiftRecord = CMD_GP_Logon_SendGoldInfo_V1;

TEST_F(HallServer, ASecondStartFindsTheSamePlayerBeansAndPorts) {
  const std::int32_t id = newPlayer();
  const std::uint16_t roomPort = _rooms.back().wPort;
  controls().setBeans(4321);
  restart();

  BareClient& client = logIn(id);
  EXPECT_EQ(client.heard(), "100/51 100/71 101/3 101/4");
  // The unary plus hands the macro a copy of the value, so that no reference is bound to the
  // record's own field.
  EXPECT_EQ(+wire::readAll<tagGameServer>(client.lastBody(Cmd::ServerList)).back().wPort, roomPort);
  client.send(Cmd::UserGameInfo, CMD_GP_AddOnRequest{id});
  EXPECT_EQ(+client.last<CMD_GP_UserGameInfo>(Cmd::UserGameInfo).lBeans, 4321);
  client.send(Cmd::Ranking, CMD_GP_AddOnRequest{.dwUserDBID = id, .wSelector = CMD_GP_Ranking::kArea});
  EXPECT_EQ(client.last<CMD_GP_Ranking>(Cmd::Ranking).rows[0].szNickName.utf8(), "小明");

  // The password must not stand in readable form in any file that the server left in its
  // directory.
  for (const auto& file : std::filesystem::directory_iterator(_dataDir.path())) {
    std::ifstream stream(file.path(), std::ios::binary);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(stream), {}), Not(HasSubstr(kPassword)));
  }
}

TEST_F(HallServer, MovesToOtherPortsWhenTheRememberedOnesAreTaken) {
  std::string error;
  // Both servers share one directory, so the second finds the ports of the first remembered but in
  // use. It may move elsewhere, whereas a port that was asked for by number, as below, must make
  // open() fail.
  const auto second = Server::open({.dataDir = _dataDir.path()}, error);
  ASSERT_TRUE(second) << error;
  EXPECT_NE(second->port(), _server->port());
  EXPECT_FALSE(Server::open({.port = _server->port()}, error));
}

TEST_F(HallServer, RefusesATakenNameAWrongPasswordAndAStranger) {
  const std::int32_t id = newPlayer();
  // The quote and the semicolon must be stored as plain text: the second sign-up is refused as
  // taken only if the first one kept the name and the accounts are still there.
  signUp("'; DROP TABLE accounts; --");
  EXPECT_EQ(signUp("'; DROP TABLE accounts; --")
                .last<CMD_GP_Logon_Rigister_Result>(Cmd::RegisterResult)
                .szMsg.utf8(),
            CMD_GP_Logon_Rigister_Result::kNameTaken);
  EXPECT_THAT(logIn(id, "guess").lastServerText(), HasSubstr("密码错误"));
  EXPECT_THAT(logIn(id + 99).lastServerText(), HasSubstr("用户不存在"));
  // The hall answers a wrong password with a text; the room sends one message and closes the link.
  BareClient& room = logOnToRoom(id, kFirstStation, "guess");
  EXPECT_EQ(room.heard(), "200/1");
  EXPECT_TRUE(room.wasClosed);
}

TEST_F(HallServer, TheGiftIsPaidOnceADayAndGrowsWithTheStreak) {
  const std::int32_t id = newPlayer();
  const auto claim = [&] {
    BareClient& fresh = connectToHall();
    fresh.send(Cmd::FreeBeans, CMD_GP_AddOnRequest{id});
    return +fresh.last<GiftRecord>(Cmd::DailyGift).lGranted;
  };
  const std::int32_t before = controls().player()->beans;
  EXPECT_EQ(claim(), 500);
  EXPECT_EQ(claim(), 0);
  EXPECT_FALSE(logIn(id).last<GiftRecord>(Cmd::DailyGift).cbClaimable);
  _now += 24h;
  EXPECT_TRUE(logIn(id).last<GiftRecord>(Cmd::DailyGift).cbClaimable);
  EXPECT_EQ(claim(), 1000);
  // Three days on, the streak is broken and the gift starts again at 500. The claims add up to 500
  // + 0 + 1000 + 500 = 2000.
  _now += 72h;
  EXPECT_EQ(claim(), 500);
  EXPECT_EQ(controls().player()->beans, before + 2000);
}

TEST_F(HallServer, ChangesNameAndHeadOnlyForAnAccountThatHasLoggedIn) {
  const std::int32_t id = newPlayer();
  const auto rename = [&](const char* nickname) {
    CMD_GP_ChangeInfo request{.dwUserDBID = id, .wFaceID = 1050};
    request.szNickName.set(nickname);
    BareClient& fresh = connectToHall();
    fresh.send(Cmd::ChangeInfo, request);
    return fresh.last<CMD_GP_ChangeInfo_Result_V1>(Cmd::ChangeInfoResult).cbResult;
  };
  EXPECT_TRUE(rename("小红"));
  EXPECT_FALSE(rename(""));
  // Signing up counted as a login in the first run. The new run has seen none, so the same request
  // is now refused, and the stored name and head must be those of the accepted change.
  restart();
  EXPECT_FALSE(rename("冒名"));
  EXPECT_EQ(controls().player(id)->nickname, "小红");
  EXPECT_EQ(controls().player(id)->faceId, 1050);
}

}  // namespace
}  // namespace landlord::server
