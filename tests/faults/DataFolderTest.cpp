// One data folder serves one running copy of the game, and a start that is refused leaves the folder as
// it found it.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "core/NetUser.h"
#include "core/store/UserXML.h"
#include "engine/Settings.h"
#include "server/Accounts.h"
#include "tests/faults/Faults.h"

namespace landlord {
namespace {

namespace fs = std::filesystem;

/// A pipe that lets a process wait for another's word.
class Signal {
 public:
  Signal() {
    if (pipe(_ends.data()) != 0) std::abort();
  }
  ~Signal() {
    for (const int end : _ends) close(end);
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void give(int times = 1) const {
    for (int i = 0; i < times; ++i)
      if (write(_ends[1], "!", 1) != 1) std::abort();
  }
  void await(int times = 1) const {
    char word = 0;
    for (int i = 0; i < times; ++i)
      if (read(_ends[0], &word, 1) != 1) std::abort();
  }

 private:
  std::array<int, 2> _ends{};
};

/// Every file below the folder with a digest of its content.
std::map<fs::path, size_t> contents(const TempDir& folder, const fs::path& top) {
  std::map<fs::path, size_t> files;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(top))
    files[file.path()] = std::hash<std::string>()(file.is_regular_file() ? folder.read(file) : "");
  return files;
}

class DataFolder : public Faults {
 protected:
  /// The start of a copy that may be refused: its error, or empty once it is in the hall.
  std::string start() {
    std::string error;
    driver = Driver::start(options, error);
    if (driver) {
      EXPECT_TRUE(reachesIdleHall());
    }
    return error;
  }

  /// A copy whose life ends with `kUnharmed` when its start is refused, with the error in `refusal`. A
  /// copy that starts tells `started` and stays until `stop`.
  Child copy(const Signal& go, const Signal& started, const Signal& stop, const fs::path& refusal) {
    return Child(log, [&] {
      return live([&] {
        go.await();
        const std::string error = start();
        started.give();
        if (!error.empty()) {
          std::ofstream(refusal) << error;
          unharmed = true;
          return;
        }
        stop.await();
      });
    });
  }
};

TEST_F(DataFolder, ServesOneCopyEvenOfTwoStartedAtOnceAndIsFreeAgainOnceItDies) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    forgetEverything();
    const fs::path refusal = folder.path() / "refusal";
    fs::remove(refusal);
    Signal go, started, stop;
    Child first = copy(go, started, stop, refusal), second = copy(go, started, stop, refusal);
    go.give(2);
    // Both have tried before either may go.
    started.await(2);
    stop.give(2);
    const int endings = bury(first) + bury(second);
    ASSERT_EQ(endings, kWell + kUnharmed) << "both copies started on one empty folder";
    const std::string said = folder.read(refusal);
    EXPECT_NE(said.find(options.dataDir + " is in use"), std::string::npos) << said;
    EXPECT_NE(said.find("--data-dir"), std::string::npos) << said;
    // One account was registered and kept.
    run([&] {
      EXPECT_EQ(start(), "");
      EXPECT_EQ(NetUser::getMyNetUser()->getDBID(), server::Accounts::kFirstId);
      EXPECT_EQ(UserXML::getUserXML()->getCount(), 1);
    });
  }

  // A copy in the hall holds the folder; one refused beside it changes nothing in it.
  Signal go, started, stop;
  const fs::path refusal = folder.path() / "refusal";
  Child holder = copy(go, started, stop, refusal);
  go.give();
  started.await();
  const auto before = contents(folder, options.dataDir);
  run([&] { EXPECT_NE(start(), ""); });
  EXPECT_EQ(contents(folder, options.dataDir), before);

  // A copy that dies lets go of it.
  ASSERT_EQ(holder.endBy(SIGKILL), -SIGKILL);
  run([&] {
    EXPECT_EQ(start(), "");
    EXPECT_EQ(NetUser::getMyNetUser()->getDBID(), server::Accounts::kFirstId);
  });
}

/// Root writes through any mode, so the lives that show what a mode does are an ordinary user's.
class AsAPlayer : public Faults {
 protected:
  static constexpr uid_t kNobody = 65534;

  void SetUp() override {
    if (geteuid() != 0) return;
    // The way down to the folder, and the folder, are given to that user.
    for (const fs::path& way : {folder.path(), remains})
      fs::permissions(way, fs::perms::others_exec, fs::perm_options::add);
    fs::create_directories(options.dataDir);
    ASSERT_EQ(chown(options.dataDir.c_str(), kNobody, kNobody), 0);
  }

  /// Runs `life` as that user; `kUnharmed` when this process cannot become one.
  int runAsPlayer(const std::function<void()>& life) {
    return run([&] {
      if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        unharmed = true;
        return;
      }
      life();
    });
  }
};

TEST_F(AsAPlayer, ARefusedStartNamesTheFileLeavesNothingBehindAndTheNextOneStores) {
  const fs::path file = fs::path(options.dataDir) / "settings.db";
  if (runAsPlayer([&] {
        ASSERT_TRUE(Settings::open(options.dataDir));
        Settings::setInt("music_value", 30);
        Settings::close();
      }) == kUnharmed)
    GTEST_SKIP() << "this root cannot become user " << kNobody << ", and a root writes through any mode";
  const auto before = contents(folder, options.dataDir);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  runAsPlayer([&] {
    std::string problem;
    EXPECT_FALSE(Settings::open(options.dataDir, &problem));
    EXPECT_EQ(problem, fmt::format("cannot write {}: Permission denied", file.string()));
  });
  EXPECT_EQ(contents(folder, options.dataDir), before);

  // The player puts the mode right.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  runAsPlayer([&] {
    ASSERT_TRUE(Settings::open(options.dataDir));
    EXPECT_EQ(Settings::getInt("music_value"), 30);
    Settings::setInt("music_value", 40);
    Settings::close();
    ASSERT_TRUE(Settings::open(options.dataDir));
    EXPECT_EQ(Settings::getInt("music_value"), 40);
  });
}

}  // namespace
}  // namespace landlord
