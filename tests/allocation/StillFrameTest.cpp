// A program of its own, because it replaces `operator new`.
#include <cstdlib>
#include <new>

#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/render/Texture.h"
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
  for (int frame = 0; frame < kFramesInASecond + 1; ++frame) {
    const auto textsBefore = game.texts();
    Clock::advance(std::chrono::microseconds(1'000'000 / kFramesInASecond));
    allocations = 0;
    GameApp::getGameApp()->step();
    GameApp::getGameApp()->draw();
    const int made = allocations;
    if (game.texts() != textsBefore) continue;
    ++stillFrames;
    EXPECT_EQ(made, 0) << "in frame " << frame;
  }
  EXPECT_GT(stillFrames, kFramesInASecond / 2);
  EXPECT_GT(allocations, 0) << "the count works";
}

}  // namespace
}  // namespace landlord
