// The fixture of the tests that do the program harm. Every life of the game runs in a child and logs at
// the debug level; whatever it leaves behind is then searched for passwords.
#pragma once

#include "tests/faults/Child.h"
#include "tests/flows/Flow.h"
#include "tools/drive/TablePlayer.h"

namespace landlord {

class Faults : public Flow {
 protected:
  /// A life's exit code. 1 is what the sanitizers give.
  enum Ending { kWell = 0, kFailed = 1, kUnharmed = 2 };
  /// A device whose account gets the password below.
  static constexpr const char* kDevice = R"({"subscriberId": "abc"})";
  static constexpr const char* kDevicePassword = "28e17f72";

  Faults();

  /// For a `Child`: `life`, which launches the game, and then the game's orderly end.
  int live(const std::function<void()>& life);
  /// Waits for the child's end. A failure, or a password among its remains, fails the test.
  int bury(Child& child);
  /// Both, on the data folder as it is.
  int run(const std::function<void()>& life);
  /// As on a new device, with a new server.
  void forgetEverything();

  /// Logged in, or given up.
  bool reachesIdleHall();
  /// Answers what the table asks, if it does, and else lets a frame pass. Safe while screens change.
  void act();
  bool actsUntil(const std::function<bool()>& done, double limitSeconds);
  bool showsResult();

  TablePlayer player() { return TablePlayer(*driver); }
  server::PlayerTruth truth() { return driver->server().player().value(); }

  /// Holds the logs and the data folders.
  const std::filesystem::path remains = folder.path() / "remains";
  const std::filesystem::path log = remains / "log";
  std::vector<std::string> passwords{kDevicePassword};
  /// A life sets it when the harm that was planned never came.
  bool unharmed = false;
};

}  // namespace landlord
