// What the real window costs while nothing moves but the pointing hand: the game in an X window on a display
// of its own, drawn by the software renderer, on the daily gift dialog and then at a table waiting for Ready.
#include <fmt/format.h>

#include <cctype>
#include <sstream>
#include <thread>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Program.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kMeasured = 3s;
/// For the dialog to open after the login, and for the pictures that the hall loads ahead.
constexpr Seconds kGiftSettling = 4s;
/// For the other two players to sit down.
constexpr Seconds kTableSettling = 3s;
/// For the room list to take keys, and for a station's room to answer.
constexpr Seconds kRoomListSettling = 1s;
constexpr Seconds kRoomAnswer = 3s;
constexpr int kRoomListTries = 5;
/// For the game's window to be there, so that a game that has died does not hold up the run.
constexpr const char* kLongestSearch = "20";

/// An X server of its own that listens on no network, on the first free display.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& size)
      : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", size + "x24"},
                {.onPath = true}) {
    // It gives the display's number on a line of its own, among whatever else it has to say.
    for (std::string heard; _name.empty() && !(heard += _server.readUntil("\n")).empty();) {
      std::istringstream lines(heard);
      for (std::string line; std::getline(lines, line);)
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return std::isdigit(c) != 0; }))
          _name = ":" + line;
    }
  }
  ~VirtualDisplay() { _server.terminate(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// Empty when there is no X server.
  const std::string& name() const { return _name; }

 private:
  Program _server;
  std::string _name;
};

/// The keys go to the game's window, as from a keyboard.
bool press(const std::string& display, pid_t game, std::vector<std::string> keys) {
  std::vector<std::string> command{"timeout",     kLongestSearch,  "xdotool", "search",
                                   "--sync",      "--onlyvisible", "--pid",   std::to_string(game),
                                   "windowfocus", "key",           "--delay", "100"};
  command.insert(command.end(), keys.begin(), keys.end());
  return Program(command, {.onPath = true, .display = display}).awaitEnd();
}

double coresUsed(pid_t game) {
  const Seconds before = processCpuTime(game);
  const Seconds elapsed = timed([] { std::this_thread::sleep_for(kMeasured); });
  return (processCpuTime(game) - before) / elapsed;
}

/// From the dialog to the table: close it, start, and take the first station.
bool walkToTable(const std::string& display, const Program& game) {
  if (!press(display, game.id(), {"Escape", "Return"}) || !game.awaitText("queryIsRubyMatchCanDuiHuan"))
    return false;
  std::this_thread::sleep_for(kRoomListSettling);
  for (int tries = 0; tries < kRoomListTries; ++tries) {
    if (!press(display, game.id(), {"Up", "Return"})) return false;
    if (game.awaitText("ConnectToRoom", kRoomAnswer)) return true;
  }
  return false;
}

void stillWindow(benchmark::State& state) {
  const TempDir data;
  const std::string size = fmt::format("{}x{}", surfaceSize.width, surfaceSize.height);
  const VirtualDisplay display(size);
  if (display.name().empty()) return state.SkipWithError("no X server: this needs Xvfb and xdotool");

  for ([[maybe_unused]] auto iteration : state) {
    Program game({"landlord", "--size", size, "--data-dir", data.path()}, {.display = display.name()});
    if (!game.awaitText("onNetGetUserAddOnInfo")) return state.SkipWithError("the game did not log in");
    std::this_thread::sleep_for(kGiftSettling);
    report(state, kStillGiftDialogCores, coresUsed(game.id()));
    if (!walkToTable(display.name(), game)) return state.SkipWithError("the game did not reach a table");
    std::this_thread::sleep_for(kTableSettling);
    report(state, kWaitingTableCores, coresUsed(game.id()));
  }
}

BENCHMARK(stillWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace landlord
