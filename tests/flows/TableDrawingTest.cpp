#include "tests/flows/Flow.h"

namespace landlord {
namespace {

TEST_F(Flow, ATableInPlayTakesAtMostThirtyDrawCalls) {
  Driver& game = launch();
  for (const char* sample : {"SceneNetGame.doubling", "SceneNetGame.leading", "SceneNetGame.shownHands",
                             "LayerAnimation.bomb", "LayerAnimation.spring", "LayerSysMsg"}) {
    ASSERT_TRUE(game.open(sample));
    game.wait(0.9);
    EXPECT_THAT(game.draw(), testing::AllOf(testing::Gt(0), testing::Le(30))) << sample;
  }
}

}  // namespace
}  // namespace landlord
