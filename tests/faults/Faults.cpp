/*
 * Runs each life of the game in a forked child and judges it in the parent. The child turns its
 * test failures into an exit code, since its gtest results die with it; the parent reads that
 * code, shows the log's end on a bad one and searches the remains for passwords. Inside a life, a
 * simple player presses keys until a condition holds or time runs out.
 */
#include "tests/faults/Faults.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "hall/HallScreen.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLogBytesShown = 6000;
/// The logo, and the longest that the wait overlay stays.
constexpr double kLongestLoginSeconds = 35;

}  // namespace

Faults::Faults() {
  options.dataDir = remains / "data";
  forgetEverything();
}

void Faults::forgetEverything() {
  fs::remove_all(remains);
  fs::create_directories(remains);
}

int Faults::live(const std::function<void()>& life) {
  Log::setLevel(Log::Level::Debug);
  // Failures of the lives before this one are inherited.
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int inherited = result.total_part_count();
  life();
  // The child leaves through std::exit and never gets to gtest's own TearDown.
  Flow::TearDown();
  driver.reset();
  if (result.total_part_count() > inherited) return kFailed;
  return unharmed ? kUnharmed : kWell;
}

int Faults::bury(Child& child) {
  const int ending = child.wait();
  // A hung child dies of its alarm and fails here. A SIGKILL passes, so a caller that expects none
  // has to check the returned ending.
  if (ending != kWell && ending != kUnharmed && ending != -SIGKILL) {
    const std::string lines = folder.read(log);
    // Of a log of 10000 bytes this shows those from 4000 on; a shorter one is shown whole.
    ADD_FAILURE() << "A life ended with " << ending << ". The end of the log:\n"
                  << lines.substr(lines.size() - std::min(lines.size(), kLogBytesShown));
  }
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(remains)) {
    const std::string content = file.is_regular_file() ? folder.read(file) : "";
    for (const std::string& password : passwords)
      EXPECT_EQ(content.find(password), std::string::npos) << file << " holds " << password;
  }
  return ending;
}

int Faults::run(const std::function<void()>& life) {
  Child child(log, [&] { return live(life); });
  return bury(child);
}

bool Faults::reachesIdleHall() {
  return driver->waitUntil(
      [&] { return driver->screen() == "hall" && !driver->find<HallScreen>()->getWaitLayer()->isVisible(); },
      kLongestLoginSeconds);
}

void Faults::act() {
  using enum TableCursor;
  const TablePlayer me = player();
  if (driver->screen() != "table" || me.table().isCovered()) return driver->frame();
  const TableCursor cursor = me.table().cursor();
  if (showsResult() || cursor == Ready || cursor == Call || cursor == Rob || cursor == Double)
    return driver->key(Key::Enter);
  if (!me.isMyTurn()) return driver->frame();
  driver->key(me.view().isFreeLead() ? Key::Up : Key::Down);
  // The first key may have changed the turn or the table, so both are checked afresh.
  if (me.isMyTurn() && !me.table().isCovered()) driver->key(Key::Enter);
}

bool Faults::actsUntil(const std::function<bool()>& done, double limitSeconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
  // The condition is asked before the limit, so one met by the last act still counts.
  while (!done()) {
    if (Clock::now() >= end) return false;
    act();
  }
  return true;
}

bool Faults::showsResult() {
  return driver->screen() == "table" && player().table().isResultShown();
}

}  // namespace landlord
