// The account outlives a sudden death and a lost key, and no way of logging in gives its password away.
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "core/NetUser.h"
#include "core/store/UserXML.h"
#include "net/NetManager.h"
#include "server/Accounts.h"
#include "tests/faults/Faults.h"
#include "tests/support/LongForm.h"
#include "wire/Frame.h"

namespace landlord {
namespace {

using wire::Cmd;

/// Has the process killed in the midst of that write to the settings file or its journals. Unlike a kill
/// from outside, this always hits a write, and the same one every time.
void dieInWrite(unsigned number) {
  static unsigned writesLeft;
  writesLeft = number;
  const auto write = +[](int file, const void* bytes, size_t size, off64_t offset) {
    const std::string name = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file)).filename();
    const bool dies = name.starts_with("settings.db") && writesLeft-- == 0;
    const ssize_t written = pwrite64(file, bytes, dies ? size / 2 : size, offset);
    if (dies) raise(SIGKILL);
    return written;
  };
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  ASSERT_EQ(system->xSetSystemCall(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write)),
            SQLITE_OK);
}

class Account : public Faults {
 protected:
  /// Launches and logs in as the server's first account. Answers the request that got it in.
  Cmd logIn() {
    launch(kDevice).server().takeReceivedFrames();
    EXPECT_TRUE(reachesIdleHall());
    EXPECT_EQ(NetUser::getMyNetUser()->getDBID(), server::Accounts::kFirstId);
    EXPECT_EQ(NetUser::getMyNetUser()->getUserPassword(), kDevicePassword);
    Cmd request{};
    for (const wire::Bytes& frame : driver->server().takeReceivedFrames())
      if (const wire::Message sent = *wire::parseFrame(frame); sent.info.main == wire::Main::Logon)
        request = sent.command();
    return request;
  }
};

TEST_F(Account, StillLogsInAfterAKillInTheMidstOfAWrite) {
  constexpr unsigned kWritesOfAFirstStart = 30, kWritesOfALongerRun = 200;
  std::mt19937 chance(1);
  for (int kill = 0; kill < (isLongForm() ? 100 : 4); ++kill) {
    // Every other kill hits a first start, with nothing to remember yet.
    const bool isFirstStart = kill % 2 == 0;
    const unsigned write = chance() % (isFirstStart ? kWritesOfAFirstStart : kWritesOfALongerRun);
    SCOPED_TRACE(fmt::format("kill {}, in write {}", kill, write));
    if (isFirstStart) forgetEverything();

    ASSERT_EQ(-SIGKILL, run([&] {
      dieInWrite(write);
      logIn();
      for (unsigned saves = 0; saves <= write; ++saves) UserXML::getUserXML()->save();
    }));
    run([&] { EXPECT_TRUE(logIn() == Cmd::IdLogin || isFirstStart); });
  }
}

TEST_F(Account, IsFoundThroughTheDeviceWhenItsStoredPasswordCannotBeRead) {
  const std::filesystem::path key = options.dataDir + "/account.key";
  run([&] { EXPECT_EQ(logIn(), Cmd::Register); });
  ASSERT_TRUE(std::filesystem::remove(key));
  run([&] { EXPECT_EQ(logIn(), Cmd::AccountLogin); });
  run([&] { EXPECT_EQ(logIn(), Cmd::IdLogin); });

  // A damaged key is kept aside for whoever can mend it.
  const std::string damaged(7, 'x');
  std::ofstream(key, std::ios::binary | std::ios::trunc) << damaged;
  run([&] { EXPECT_EQ(logIn(), Cmd::AccountLogin); });
  EXPECT_EQ(folder.read(key.string() + ".damaged-1"), damaged);
  run([&] { EXPECT_EQ(logIn(), Cmd::IdLogin); });
}

TEST_F(Account, KeepsItsPasswordThroughAStartWhoseKeyCannotBeRead) {
  const std::filesystem::path key = options.dataDir + "/account.key", away = remains / "account.key";
  run([&] { EXPECT_EQ(logIn(), Cmd::Register); });
  std::filesystem::rename(key, away);
  std::filesystem::create_directory(key);
  run([&] { EXPECT_EQ(logIn(), Cmd::AccountLogin); });
  ASSERT_TRUE(std::filesystem::is_directory(key));
  std::filesystem::remove(key);
  std::filesystem::rename(away, key);
  run([&] { EXPECT_EQ(logIn(), Cmd::IdLogin); });
}

TEST_F(Account, KeepsChosenMistypedAndHandedOverPasswordsToItself) {
  const std::string chosen = "Chosen-4711", mistyped = "Mistyped-0815";
  passwords.insert(passwords.end(), {chosen, mistyped});
  const std::string id = std::to_string(server::Accounts::kFirstId + 1);

  run([&] {
    logIn();
    NetManager& net = *NetManager::getNetManager();
    net.registerUser("小明", chosen, 1047);
    driver->wait(1);
    for (const std::string& password : {mistyped, chosen}) {
      net.loginUser(id, password);
      driver->wait(1);
      EXPECT_EQ(net.isConnectToPlazaSucceed(), password == chosen);
    }
  });
  run([&] {
    launch(fmt::format(R"({{"launchText": "{} 小明 {} 500"}})", id, chosen));
    EXPECT_TRUE(player().sitDown());
    EXPECT_EQ(std::to_string(truth().id), id);
  });
}

TEST_F(Account, EachAccountKeepsItsOwnCityOnEveryRoadIn) {
  const std::string second = "Second-4711", third = "Third-0815";
  passwords.insert(passwords.end(), {second, third});
  const int32_t first = server::Accounts::kFirstId, secondId = first + 1, thirdId = first + 2;
  const auto settle = [&](const std::string& city = {}) {
    driver->wait(1);
    if (!city.empty()) NetUser::getMyNetUser()->setCity(city);
    UserXML::getUserXML()->save();
  };
  run([&] {
    logIn();
    NetManager& net = *NetManager::getNetManager();
    net.registerUser("小明", second, 1047);
    settle("苏州");
    // A third account that this device forgets again: to it the next launch is a new account.
    net.registerUser("小红", third, 1048);
    settle();
    ASSERT_EQ(NetUser::getMyNetUser()->getDBID(), thirdId);
    UserXML::getUserXML()->deleteAtIndex(UserXML::getUserXML()->getCount() - 1);
    // The account used last has a city of its own.
    net.loginUser(std::to_string(first), kDevicePassword);
    settle("杭州");
    ASSERT_EQ(NetUser::getMyNetUser()->getDBID(), first);
  });

  const auto launchAs = [&](int32_t id, const std::string& password, const std::string& city) {
    run([&] {
      launch(fmt::format(R"({{"launchText": "{} 玩家 {} 500"}})", id, password));
      ASSERT_TRUE(reachesIdleHall());
      EXPECT_EQ(NetUser::getMyNetUser()->getDBID(), id);
      EXPECT_EQ(NetUser::getMyNetUser()->getCityStr(), city);
      EXPECT_EQ(UserXML::getUserXML()->cityOf(id), city);
      EXPECT_EQ(UserXML::getUserXML()->cityOf(first), "杭州");
    });
  };
  SCOPED_TRACE("a remembered account from the partner hall");
  launchAs(secondId, second, "苏州");
  SCOPED_TRACE("a new account from the partner hall");
  launchAs(thirdId, third, "");
}

}  // namespace
}  // namespace landlord
