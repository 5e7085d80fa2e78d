/*
 * Feeds command lines to parseOptions and checks the exit code, the printed text and the options
 * that result. The helper builds the argument array and captures both output streams, so the tests
 * can judge an error or the help by its words.
 */
#include "desktop/Options.h"

#include <gmock/gmock.h>

namespace landlord {
namespace {

using testing::HasSubstr;

/// The exit code and what was printed.
std::pair<std::optional<int>, std::string> parse(std::vector<std::string> words, Shown shown,
                                                 Options& options) {
  // The program's name goes in before any pointer is taken, since inserting moves the strings and
  // argv points into them.
  words.insert(words.begin(), "landlord");
  std::vector<char*> argv;
  argv.reserve(words.size());
  for (std::string& word : words) argv.push_back(word.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::optional<int> code =
      parseOptions(static_cast<int>(argv.size()), argv.data(), "landlord", "", options, shown);
  std::string printed = testing::internal::GetCapturedStdout();
  return {code, printed + testing::internal::GetCapturedStderr()};
}

TEST(Options, AWrongSizeSaysWhatIsWrongInOneLine) {
  // The bounds are missed by as little as one pixel, and a width too big for an int must be
  // reported as out of range, not as badly written.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"10x10", "from 64 to 8192 pixels"},
      {"64x8193", "from 64 to 8192 pixels"},
      {"99999999999x720", "from 64 to 8192 pixels"},
      {"1280", "expected WxH"},
      {"1280x", "expected WxH"},
      {"-64x64", "expected WxH"},
  };
  for (const auto& [size, said] : cases) {
    Options options;
    const auto [code, printed] = parse({"--size", size}, Shown::InAWindow, options);
    EXPECT_EQ(code, 2) << size;
    EXPECT_THAT(printed, HasSubstr(said)) << size;
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
  }
  Options options;
  // The bounds themselves are allowed, and no exit code means that the program goes on.
  EXPECT_EQ(parse({"--size", "64x8192"}, Shown::InAWindow, options).first, std::nullopt);
  EXPECT_EQ(options.size.width, 64);
  EXPECT_EQ(options.size.height, 8192);
}

TEST(Options, TheHelpSaysWhatTheSizeAndTheFullScreenDoWhereTheGameIsShown) {
  Options options;
  // The same option is explained differently depending on whether there is a window.
  const std::string window = parse({"--help"}, Shown::InAWindow, options).second;
  const std::string nowhere = parse({"--help"}, Shown::Nowhere, options).second;
  EXPECT_THAT(window, HasSubstr("The window's size in pixels"));
  EXPECT_THAT(window, HasSubstr("Fill the screen"));
  EXPECT_THAT(nowhere, HasSubstr("frames that are drawn and shot"));
  EXPECT_THAT(nowhere, HasSubstr("with no window it changes nothing"));
}

}  // namespace
}  // namespace landlord
