// The network client against the server in its own process.
#include <gtest/gtest.h>

#include <thread>

#include "core/BuildSettings.h"
#include "core/UserManager.h"
#include "core/host/Host.h"
#include "core/rooms/RoomManager.h"
#include "core/store/UserXML.h"
#include "desktop/LocalServer.h"
#include "engine/Clock.h"
#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "net/PingManager.h"
#include "server/TestControls.h"
#include "server/game/Hand.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

/// Stands in for the screens, and does of their work only what the server waits for.
struct Viewer : Host, ScreenEvents, GameEvents {
  std::optional<std::string> getLocalMacAddress() override { return "02:00:00:00:00:01"; }
  // The server makes this the nickname of the account that the login creates, as the test checks
  // below.
  std::optional<std::string> getPhoneType() override { return "电视盒子"; }

  // This answer is taken as the end of the login.
  void onNetGetUserAddOnInfo() override { isLoggedIn = true; }
  // The version goes out after the answer to the seat, in the same order as in BareClient's
  // sitDown().
  void onNetSitDown(const tagANS_SITDOWN& answer) override {
    isSeated = answer.cbResult != 0;
    NetManager::getNetManager()->sendVersion();
  }
  void onNetGameDisConnection() override { isSeated = false; }
  // Only the newest snapshot is kept, so a test that waits for a later one has to clear this
  // first.
  void OnSceneChanged(const wire::Snapshot& shown) override { snapshot = shown; }
  void OnGameMessage(std::uint8_t, wire::GameMsg, wire::ByteSpan) override {}

  bool isLoggedIn = false;
  bool isSeated = false;
  wire::Snapshot snapshot;
};

class RealClient : public testing::TestWithParam<LocalServer::Mode> {
 protected:
  void SetUp() override {
    // The clock turns virtual before the server starts, so that no part of the test has read real
    // time by then. The threaded mode stays on the real clock.
    if (isStepped()) Clock::makeVirtual(1'700'000'000);
    _server = LocalServer::start(GetParam(), {}, 1);
    ASSERT_TRUE(_server);
    Host::install(&_viewer);
    UserXML::getUserXML()->load();
    // The port is known only once the server runs, and the client must have it before login().
    BuildSettings::overrideHall(LocalServer::kAddress, _server->port());
    MessageDelegate::getMessageDelegate()->setGameView(&_viewer);
  }

  void TearDown() override {
    // NetManager and the other singletons outlive the fixture, so the links are closed and the
    // host is taken out while _viewer still exists.
    _net.closeEncTcpRoom();
    _net.closeEncTcpPlaza();
    Host::install(nullptr);
  }

  static bool isStepped() { return GetParam() == LocalServer::Mode::Stepped; }

  // Patience is measured on Clock: in stepped mode 30 s are 600 rounds of 50 ms, however fast they
  // run. The server settles before the client updates, so that a round can deliver what the server
  // has just sent. A server that fails to settle ends the wait at once, and the condition is
  // tested once more after the last round.
  template <class Condition>
  bool runUntil(Condition done, std::chrono::seconds patience = 30s) {
    for (const auto end = Clock::now() + patience; Clock::now() < end && !done();) {
      isStepped() ? Clock::advance(50ms) : std::this_thread::sleep_for(2ms);
      if (!_server->settle()) return false;
      _net.update();
      PingManager::getPingManager()->update();
    }
    return done();
  }

  Viewer _viewer;
  std::unique_ptr<LocalServer> _server;
  NetManager& _net = *NetManager::getNetManager();
};

TEST_P(RealClient, LogsInSitsDownAndReentersARunningHand) {
  server::TestControls controls(_server->server());
  RoomManager& rooms = *RoomManager::getRoomManager();
  const NetUser& me = *NetUser::getMyNetUser();

  // The viewer must be the current scene before login(), or the answer that sets isLoggedIn would
  // not reach it.
  MessageDelegate::getMessageDelegate()->setScene(&_viewer, UI_Menu);
  _net.login();
  ASSERT_TRUE(runUntil([&] { return _viewer.isLoggedIn; }));
  EXPECT_EQ(me.getBean(), controls.player()->beans);
  EXPECT_EQ(controls.player()->nickname, "电视盒子");
  ASSERT_EQ(rooms.getStationEx(enStationArea::Normal).size(), 6u);

  // Fixes the chair in advance; the checks after the return expect the player in chair 2 and read
  // the cards of that seat.
  controls.setFirstChair(2);
  MessageDelegate::getMessageDelegate()->setScene(&_viewer, UI_Game);
  ASSERT_TRUE(rooms.quickEnterRoom(enStationArea::Normal));
  EXPECT_EQ(rooms.chosenStation.getDizhu(), rooms.getStationEx(enStationArea::Normal).front().getDizhu());
  ASSERT_TRUE(runUntil([&] { return _viewer.isSeated; }));
  _net.sendCommand(wire::Cmd::Ready);
  ASSERT_TRUE(runUntil([&] { return _viewer.snapshot.nGameState == enGame_Bid; }));

  controls.breakLink(server::LinkKind::Room, server::LinkFault::Drop);
  ASSERT_TRUE(runUntil([&] { return !_viewer.isSeated; }));
  // The old snapshot still shows the bidding and would satisfy the next wait at once, before the
  // client is back at the table.
  _viewer.snapshot = {};
  rooms.enterReconnectRoom();
  ASSERT_TRUE(runUntil([&] { return _viewer.snapshot.nGameState != enGame_Free; }));
  EXPECT_EQ(me.chair, 2);
  EXPECT_EQ(me.getUserStatus(), wire::kUserPlaying);
  EXPECT_EQ(UserManager::getUserManager()->getPlayerCount(), 3);
  EXPECT_EQ(server::fromWire(_viewer.snapshot.seats[2].lstHoldCards), controls.player()->cards);

  if (!isStepped()) return;  // The rest takes minutes of real time.
  // Fifteen minutes are up to 18,000 rounds of 50 ms on the virtual clock. PingManager is updated
  // in each of them, so the last check covers the whole hand.
  ASSERT_TRUE(runUntil([&] { return controls.handsFinished() > 0; }, 15min));
  EXPECT_EQ(me.getBean(), controls.player()->beans);
  EXPECT_FALSE(PingManager::getPingManager()->isPingTimeOut());
}

INSTANTIATE_TEST_SUITE_P(Served, RealClient,
                         testing::Values(LocalServer::Mode::Stepped, LocalServer::Mode::Threaded),
                         [](const auto& mode) {
                           return mode.param == LocalServer::Mode::Stepped ? "Stepped" : "Threaded";
                         });

}  // namespace
}  // namespace landlord
