// Three clients and landlord-server, each a process of its own, in real time.
#include <unistd.h>

#include <csignal>
#include <list>
#include <thread>

#include "core/UserManager.h"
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

  static constexpr const char* kNames[] = {"first", "second", "third"};
  const std::filesystem::path announcement = remains / "announcement";
};

TEST_F(Friends, ThreeFinishAHandAtOneServer) {
  Child server(log, [&] { return serve(); });
  options.hostProfile = folder.write("profile.json", kDevice);
  options.hallHost = "127.0.0.1";
  options.hallPort = awaitPort();
  ASSERT_NE(options.hallPort, 0);

  std::list<Child> clients;
  for (const char* name : kNames) clients.emplace_back(log, [&] { return live([&] { playAs(name); }); });
  for (Child& client : clients) EXPECT_EQ(bury(client), kWell);
  for (const char* name : kNames) EXPECT_EQ(folder.read(name), folder.read(kNames[0]));
  EXPECT_EQ(server.endBy(SIGTERM), kWell);
}

}  // namespace
}  // namespace landlord
