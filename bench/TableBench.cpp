// One visit as a player makes it: logo, hall, room list, and a whole hand at the stand-in server's table.
#include <GLES2/gl2.h>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Program.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempDir.h"
#include "tools/drive/TablePlayer.h"

namespace landlord {
namespace {

/// Every frame is composed, but to save time only the first of a screen and one in so many go to GL.
constexpr int kFramesForEachDrawn = 20;
/// The own turns that are played before the frame is compared with the floor's.
constexpr int kTurnsBeforeComparing = 2;
constexpr int kComparedFrames = 100;
constexpr double kNearlyAllFrames = 0.99;

void drawAndFinish(Driver& driver) {
  driver.draw();
  glFinish();
}

/// Follows the driver's frames and keeps what those at the table cost.
struct Watch {
  void afterFrame(Driver& driver) {
    Director& director = Director::get();
    director.compose();
    const Seconds spent = threadCpuTime() - frameStart;
    if (atTable) {
      ownWork.add(spent);
      mostDrawCalls = std::max(mostDrawCalls, director.drawCalls());
    }
    const bool isNewScreen = std::exchange(screen, driver.screen()) != driver.screen();
    if (++frames % kFramesForEachDrawn == 0 || isNewScreen) {
      drawAndFinish(driver);
      if (atTable) mostMegabytes = std::max(mostMegabytes, residentMegabytes());
    }
    frameStart = threadCpuTime();
  }

  bool atTable = false;
  std::string screen;
  int frames = 0;
  Seconds frameStart{};
  Timings ownWork;
  int mostDrawCalls = 0;
  double mostMegabytes = 0;
};

struct Floor {
  Seconds frame;
  Seconds gameFrame;
  double megabytes;
};

/// Game and floor take turns at drawing what is on the screen now, so that both meet the same load.
std::optional<Floor> compareWithFloor(Driver& driver, const TempDir& folder) {
  drawAndFinish(driver);
  const auto vertices = Director::get().renderer().vertices();
  const BareGl floor(
      folder.write("vertices", {reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes()}));
  if (!floor.awaitFrame()) return std::nullopt;

  Timings floorFrames, gameFrames;
  for (int i = 0; i < kComparedFrames; ++i) {
    const Seconds floorBefore = processCpuTime(floor.id());
    if (!floor.drawFrame()) return std::nullopt;
    floorFrames.add(processCpuTime(floor.id()) - floorBefore);
    const Seconds gameBefore = processCpuTime();
    drawAndFinish(driver);
    gameFrames.add(processCpuTime() - gameBefore);
  }
  return Floor{floorFrames.median(), gameFrames.median(), residentMegabytes(floor.id())};
}

bool playIntoTheHand(TablePlayer& player) {
  player.ready();
  if (!player.awaitPhase(enGame_Bid) || !player.bid(true)) return false;
  for (int turn = 0; turn < kTurnsBeforeComparing && player.awaitTurn(); ++turn) player.playTurn();
  return player.awaitTurn();
}

void visit(benchmark::State& state) {
  constexpr double kSecondsOnTheResult = 3;
  const TempDir folder;
  std::string error;
  const auto driver = Driver::start({.size = surfaceSize, .dataDir = folder.path(), .seed = 1}, error);
  if (!driver || !driver->connectGl(error)) return state.SkipWithError(error.c_str());
  Watch watch;
  driver->afterEachFrame([&] { watch.afterFrame(*driver); });

  TablePlayer player(*driver);
  if (!player.sitDown(Variant::WildCards)) return state.SkipWithError("no seat at a table");
  watch.atTable = true;
  if (!playIntoTheHand(player)) return state.SkipWithError("the hand did not start");
  const std::optional<Floor> floor = compareWithFloor(*driver, folder);
  if (!floor) return state.SkipWithError("the floor did not draw");
  watch.frameStart = threadCpuTime();
  if (!player.playToResult()) return state.SkipWithError("the hand did not end");
  driver->wait(kSecondsOnTheResult);

  state.counters["floor_cpu_seconds"] = floor->frame.count();
  state.counters["floor_mb"] = floor->megabytes;
  report(state, kFrameVsBareGl, floor->gameFrame / floor->frame);
  report(state, kLoopShareOfFrame, watch.ownWork.within(kNearlyAllFrames) / kFrameTime);
  report(state, kTableDrawCalls, watch.mostDrawCalls);
  report(state, kMemoryOverBareGlMb, watch.mostMegabytes - floor->megabytes);
}

/// Once only: a process holds one game.
void table(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) visit(state);
}

BENCHMARK(table)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace landlord
