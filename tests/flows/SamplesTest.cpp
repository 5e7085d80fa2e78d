/*
 * Opens each named sample and checks that no asset is missing, then feeds the driver's command
 * parser bad and good lines.
 */
#include "tests/flows/Flow.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

using testing::StartsWith;

std::vector<std::string> sampleNames() {
  std::vector<std::string> names;
  for (const auto& sample : Samples::all()) names.push_back(sample.first);
  return names;
}

TEST_F(Flow, EverySampleOpensWithAllItsAssets) {
  Driver& game = launch();
  for (const std::string& name : sampleNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(game.open(name));
    // Gives assets that are loaded only after the opening time to be reported missing.
    game.wait(1);
    ASSERT_THAT(Assets::missing(), testing::IsEmpty());
  }
}

TEST_F(Flow, TheDriverAnswersABadCommandWithAnError) {
  Driver& game = launch();
  for (const char* line : {"jump", "key", "key x", "tap 1", "tap 1 2 3", "drag 1 2 3 x", "wait -1",
                           "wait nan", "type text", "open Nothing", "shot", "shot /no/such/folder/a.png"})
    EXPECT_THAT(runCommand(game, line), StartsWith("error: ")) << line;
  // A leading blank and a trailing carriage return are tolerated, unlike the negative and
  // non-numeric waits above.
  EXPECT_EQ(runCommand(game, " wait 0.5\r"), "ok");
  EXPECT_THAT(runCommand(game, "state"), StartsWith(R"({"screen":"logo")"));
}

}  // namespace
}  // namespace landlord
