// From the start of the process to its first finished frame: the real program against the floor.
#include <fmt/core.h>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Program.h"
#include "desktop/WindowLoop.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

constexpr int kStarts = 15;

/// The two take turns, so that both meet the same load.
void start(benchmark::State& state) {
  const TempDir data;
  const std::string size = fmt::format("{}x{}", surfaceSize.width, surfaceSize.height);
  Timings floorStarts, gameStarts, floorCpu, gameCpu;
  bool started = true;
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<BareGl> floor;
    floorStarts.add(timed([&] { started &= floor.emplace().awaitFrame(); }));
    floorCpu.add(processCpuTime(floor->id()));
    floor.reset();
    std::optional<Program> game;
    gameStarts.add(timed([&] {
      game.emplace(std::vector<std::string>{"landlord", "--size", size, "--data-dir", data.path()});
      started &= game->awaitText(WindowLoop::kFirstFrameLine);
    }));
    gameCpu.add(processCpuTime(game->id()));
  }
  if (!started) return state.SkipWithError("the game or the floor did not start");
  state.counters["floor_seconds"] = floorStarts.median().count();
  state.counters["cpu_vs_floor"] = gameCpu.median() / floorCpu.median();
  report(state, kStartVsBareGl, gameStarts.median() / floorStarts.median());
}

BENCHMARK(start)->Iterations(kStarts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace landlord
