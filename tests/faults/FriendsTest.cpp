// Three clients and landlord-server, each a process of its own, in real time.
#include <unistd.h>

#include <csignal>
#include <list>
#include <thread>

#include "core/NetUser.h"
#include "core/UserManager.h"
#include "net/NetManager.h"
#include "server/Accounts.h"
#include "tests/faults/Faults.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestWaitSeconds = 120;

class Friends : public Faults {
 protected:
  int serve() {
    if (!std::freopen(announcement.c_str(), "w", stdout)) return kFailed;
    return execl(SERVER_PROGRAM, SERVER_PROGRAM, "--port", "0", "--seed", "1", "--data-dir",
                 (remains / "server").c_str(), nullptr);
  }

  /// 0 when the server has not come up.
  uint16_t awaitPort() {
    for (auto waited = 0ms; waited < 20s; waited += 10ms) {
      if (const std::string line = folder.read(announcement); line.ends_with('\n'))
        return static_cast<uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
      std::this_thread::sleep_for(10ms);
    }
    return 0;
  }

  /// Points the clients at the server that `serve` started, as a device with a subscriber id.
  void dialServer() {
    options.hostProfile = folder.write("profile.json", kDevice);
    options.hallHost = "127.0.0.1";
    options.hallPort = awaitPort();
    ASSERT_NE(options.hallPort, 0);
  }

  /// Notes the outcome in a file: each chair's player, score and beans.
  void playAs(const std::string& name) {
    options.dataDir = remains / name;
    launch();
    ASSERT_TRUE(player().sitDown());
    UserManager& users = *UserManager::getUserManager();
    const auto isFriend = [](const NetUser* user) { return user->dbid >= server::Accounts::kFirstId; };
    ASSERT_TRUE(driver->waitUntil([&] { return std::ranges::all_of(users.users(), isFriend); }));
    ASSERT_TRUE(actsUntil([&] { return showsResult(); }, kLongestWaitSeconds));

    const auto isBooked = [](const NetUser* user) { return user->wins + user->losses == 1; };
    ASSERT_TRUE(driver->waitUntil([&] { return std::ranges::all_of(users.users(), isBooked); }));
    std::string outcome;
    for (int chair = 0; chair < kChairCount; ++chair) {
      const NetUser& user = *users.getUserByLogicChair(chair);
      const SuperLandlordPlayer& seat = player().view().player(chair);
      EXPECT_EQ(user.beans, server::Accounts::kStartingBeans + seat.nScore + seat.nBeanCost);
      outcome += fmt::format("{} {} {}\n", user.dbid, seat.nScore, user.beans);
    }
    folder.write(name, outcome);
    // Who leaves is gone from the others' lists.
    driver->waitUntil([&] {
      return std::ranges::none_of(kNames, [&](auto* other) { return folder.read(other).empty(); });
    });
  }

  /// Waits in the test's own process for a life to write the file.
  std::string awaitNote(const std::string& name) {
    for (auto waited = 0ms; waited < 180s; waited += 50ms) {
      if (std::string note = folder.read(remains / name); !note.empty()) return note;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "no life wrote " << name;
    return {};
  }

  bool isPlaying() {
    return driver->screen() == "table" && NetUser::getMyNetUser()->status == wire::kUserPlaying;
  }

  static constexpr const char* kNames[] = {"first", "second", "third"};
  const std::filesystem::path announcement = remains / "announcement";
};

TEST_F(Friends, ThreeFinishAHandAtOneServer) {
  Child server(log, [&] { return serve(); });
  ASSERT_NO_FATAL_FAILURE(dialServer());

  std::list<Child> clients;
  for (const char* name : kNames) clients.emplace_back(log, [&] { return live([&] { playAs(name); }); });
  for (Child& client : clients) EXPECT_EQ(bury(client), kWell);
  for (const char* name : kNames) EXPECT_EQ(folder.read(name), folder.read(kNames[0]));
  EXPECT_EQ(server.endBy(SIGTERM), kWell);
}

TEST_F(Friends, TheServerSaysWhatIsWrongWithItsOptionsInOneLine) {
  Child server(log, [&] { return execl(SERVER_PROGRAM, SERVER_PROGRAM, "--port", "x", nullptr); });
  EXPECT_EQ(server.wait(), 2);
  const std::string lines = folder.read(log);
  EXPECT_THAT(lines, testing::StartsWith("landlord-server: "));
  EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
}

// Another copy of the game logs in with the seated account. It takes the chair once; the copy that loses
// it says why and stays out; the hand goes on to its end; and a copy that crashes is back at once.
TEST_F(Friends, OneAccountInTwoCopiesTakesTheChairOnceAndTheHandGoesOn) {
  Child server(log, [&] { return serve(); });
  ASSERT_NO_FATAL_FAILURE(dialServer());
  constexpr std::string_view kNotice = "别处";

  std::list<Child> lives;
  lives.emplace_back(log, [&] {
    return live([&] {
      options.dataDir = remains / "first";
      launch();
      ASSERT_TRUE(player().sitDown());
      ASSERT_TRUE(actsUntil([&] { return isPlaying(); }, kLongestWaitSeconds));
      folder.write(remains / "first-id", std::to_string(NetUser::getMyNetUser()->dbid));
      ASSERT_TRUE(actsUntil([&] { return driver->screen() == "rooms"; }, kLongestWaitSeconds));
      ASSERT_TRUE(driver->waitUntil([&] { return driver->shows(kNotice); }));
      EXPECT_EQ(std::ranges::count_if(
                    driver->texts(),
                    [&](const std::string& text) { return text.find(kNotice) != std::string::npos; }),
                1);
      // It stays out: no room link, and the notice stays until the player closes it.
      EXPECT_FALSE(driver->waitUntil(
          [&] { return NetManager::getNetManager()->getEncTcpRoom() || !driver->shows(kNotice); }, 10));
      folder.write(remains / "first-out", "1");
    });
  });
  for (const char* name : {"second", "third"}) {
    lives.emplace_back(log, [&, name] {
      return live([&] {
        options.dataDir = remains / name;
        launch();
        ASSERT_TRUE(player().sitDown());
        ASSERT_TRUE(actsUntil([&] { return showsResult(); }, 2 * kLongestWaitSeconds));
        folder.write(remains / (std::string(name) + "-done"), "1");
      });
    });
  }

  // The same account on a folder of its own, as on another machine.
  const std::string id = awaitNote("first-id");
  options.hostProfile = folder.write(
      "copy.json",
      fmt::format(R"({{"subscriberId": "abc", "launchText": "{} 小明 {} 500"}})", id, kDevicePassword));
  options.dataDir = remains / "copy";
  Child copy(log, [&] {
    return live([&] {
      launch();
      ASSERT_TRUE(player().sitDown());
      ASSERT_TRUE(driver->waitUntil([&] { return isPlaying(); }));
      folder.write(remains / "copy-seated", "1");
      actsUntil([] { return false; }, kLongestWaitSeconds);
    });
  });
  awaitNote("copy-seated");
  std::this_thread::sleep_for(2s);
  EXPECT_EQ(copy.endBy(SIGKILL), -SIGKILL);

  // Restarted after the crash, its room list goes back into the hand by itself.
  Child restarted(log, [&] {
    return live([&] {
      launch();
      // The room list may have gone on to the table before it is seen.
      player().reachRoomList();
      EXPECT_TRUE(driver->waitUntil([&] { return isPlaying(); }, 5));
      ASSERT_TRUE(actsUntil([&] { return showsResult(); }, 2 * kLongestWaitSeconds));
    });
  });
  EXPECT_EQ(bury(restarted), kWell);
  for (Child& life : lives) EXPECT_EQ(bury(life), kWell);
  for (const char* name : {"second", "third"})
    EXPECT_EQ(folder.read(remains / (std::string(name) + "-done")), "1");
  EXPECT_EQ(folder.read(remains / "first-out"), "1");

  const std::string lines = folder.read(log);
  int roomLinks = 0;
  for (size_t at = 0; (at = lines.find("NetManager::ConnectToRoom", at)) != std::string::npos; ++at)
    ++roomLinks;
  EXPECT_LE(roomLinks, 6) << "one for each life, and one to spare";
  EXPECT_EQ(server.endBy(SIGTERM), kWell);
}

}  // namespace
}  // namespace landlord
