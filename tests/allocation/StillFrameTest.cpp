// Still frames: what they allocate and which of them are drawn. A program of its own, because it replaces
// `operator new`.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>

#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/render/Texture.h"
#include "hall/LayerLoginSend.h"
#include "tests/flows/HallFlow.h"
#include "tests/flows/TableFlow.h"

namespace {
thread_local int allocations = 0;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  return std::malloc(size);
}

void* operator new(std::size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (!memory) std::abort();
  return memory;
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace landlord {
namespace {

TEST_F(TableFlow, AStillFrameAllocatesNothing) {
  constexpr int kFramesInASecond = 60;
  ASSERT_NO_FATAL_FAILURE(startAsLandlord());
  game.wait(3);
  game.draw();
  // A picture that arrives from the loading thread is no still frame.
  for (auto& [file, texture] : TextureCache::all()) texture.expected = false;

  int stillFrames = 0;
  int skippedFrames = 0;
  for (int frame = 0; frame < kFramesInASecond + 1; ++frame) {
    const auto textsBefore = game.texts();
    Clock::advance(std::chrono::microseconds(1'000'000 / kFramesInASecond));
    allocations = 0;
    GameApp::getGameApp()->step();
    // Half are drawn come what may, as for a screenshot; the others only if they changed.
    bool drawn = true;
    if (frame % 2 == 0) {
      GameApp::getGameApp()->draw();
    } else {
      drawn = GameApp::getGameApp()->drawIfChanged();
    }
    const int made = allocations;
    if (game.texts() != textsBefore) continue;
    ++stillFrames;
    skippedFrames += drawn ? 0 : 1;
    EXPECT_EQ(made, 0) << "in frame " << frame;
  }
  EXPECT_GT(stillFrames, kFramesInASecond / 2);
  EXPECT_GT(skippedFrames, kFramesInASecond / 4);
  EXPECT_GT(allocations, 0) << "the count works";
}

/// The pictures that a screen loads for those after it are decoded on another thread, one at a time, and each
/// changes what GL holds, so that one frame more is drawn. This waits for them without moving the game on.
void finishLoadingAhead() {
  const auto isLoadingAhead = [] {
    return std::ranges::any_of(TextureCache::all(), [](const auto& entry) {
      return entry.second.expected && entry.second.glName == 0;
    });
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (isLoadingAhead() && std::chrono::steady_clock::now() < deadline) {
    GameApp::getGameApp()->drawIfChanged();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(isLoadingAhead());
}

/// Over three seconds of a screen on which only the pointing hand moves, five frames a second.
void expectOnlyTheHandsFramesDrawn(Driver& driver, const char* screen) {
  constexpr double kSeconds = 3;
  constexpr int kHandFrames = 15;
  finishLoadingAhead();
  int drawn = 0;
  driver.afterEachFrame([&] { drawn += GameApp::getGameApp()->drawIfChanged() ? 1 : 0; });
  driver.wait(kSeconds);
  driver.afterEachFrame({});
  EXPECT_THAT(drawn, testing::AllOf(testing::Ge(kHandFrames - 1), testing::Le(kHandFrames + 1))) << screen;
}

TEST_F(HallFlow, TheGiftDialogAndTheTableWaitingForReadyAreDrawnOnlyAsTheHandMoves) {
  toHall();
  std::string error;
  ASSERT_TRUE(driver->connectGl(error)) << error;
  ASSERT_TRUE(driver->find<LayerLoginSend>() && driver->find<LayerLoginSend>()->isVisible());
  expectOnlyTheHandsFramesDrawn(*driver, "the gift dialog");

  TablePlayer player(*driver);
  ASSERT_TRUE(player.sitDown());
  ASSERT_TRUE(player.awaitCursor(TableCursor::Ready));
  driver->wait(3);  // the other players sit down
  expectOnlyTheHandsFramesDrawn(*driver, "the table");
}

TEST_F(HallFlow, AScreenshotShowsThePictureWhateverTheWindowHeld) {
  toHall();
  const Screenshot shown = driver->screenshot();
  // What a window holds once it has presented is undefined.
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_TRUE(driver->screenshot() == shown);
}

}  // namespace
}  // namespace landlord
