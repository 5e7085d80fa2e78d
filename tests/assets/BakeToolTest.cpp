// The baking tool, run on a tiny source tree.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/render/Texture.h"

namespace landlord {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test bakes its own small tree into `out`, which is also the root for `Assets`. The process
// id in the folder's name keeps test programs that run at once apart.
class BakeTool : public testing::Test {
 protected:
  BakeTool() {
    Assets::setRoot(root_ / "out");
    write("art/theme.svg", "<svg/>");
    write("art/drawings/dot.svg",
          R"(<svg><params fill="red"/><rect width="{w}" height="{h}" fill="{fill}"/></svg>)");
    write("art/sheets/a/a/dots.txt", "dot{1..2}.png 4x3 dot fill=[red|blue]");
    write("sound/instruments.txt", "bell tones=1:1:4");
  }
  ~BakeTool() override { fs::remove_all(root_); }

  // Replaces a file that exists, which the rebake test relies on. The stream closes with the
  // statement, so the tool sees the whole text.
  void write(const std::string& name, const std::string& text) const {
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name) << text;
  }

  // The tool runs inside the tree, so its messages name files relative to it. Each run overwrites
  // `log`, and `printed()` gives the last run only.
  bool bake() const {
    const std::string command = "cd '" + root_.string() + "' && '" BAKE_PROGRAM "' all . out >log 2>&1";
    return std::system(command.c_str()) == 0;
  }
  std::string printed() const { return Assets::read((root_ / "log").string()).value_or(""); }

  /// The RGBA bytes, as a little-endian number, at an offset from a frame's corner.
  static uint32_t pixelOf(const char* name, int dx, int dy) {
    const SpriteFrame* frame = SpriteFrameCache::find(name);
    // Zero is transparent black, so a missing frame fails against the opaque colours expected.
    if (!frame) return 0;
    SDL_Surface* sheet = IMG_Load(Assets::path(frame->texture->file).c_str());
    const int x = static_cast<int>(frame->pixels.x) + dx, y = static_cast<int>(frame->pixels.y) + dy;
    // Counts in whole pixels, which needs a 32-bit sheet without padding between its rows.
    const uint32_t pixel = static_cast<uint32_t*>(sheet->pixels)[y * sheet->w + x];
    SDL_FreeSurface(sheet);
    return pixel;
  }

  const fs::path root_ = fs::temp_directory_path() / ("landlord-bake-" + std::to_string(getpid()));
};

TEST_F(BakeTool, PacksFramesWithTheirEdgesExtruded) {
  ASSERT_TRUE(bake()) << printed();
  ASSERT_TRUE(SpriteFrameCache::loadSheet("Image/a/a.plist"));
  // The lowest byte is red and the highest alpha, so 0xFF0000FF is red and 0xFFFF0000 blue: the
  // first and second choice of `fill`. The offset (-2, -2) lies outside the frame, where its edge
  // colour must go on.
  EXPECT_EQ(pixelOf("dot1.png", 0, 0), 0xFF0000FF);
  EXPECT_EQ(pixelOf("dot2.png", -2, -2), 0xFFFF0000);
  EXPECT_EQ(pixelOf("dot2.png", 9, 7), 0xFFFF0000);
}

TEST_F(BakeTool, RebakesOnlyWhatChangedAndRemovesWhatIsGone) {
  write("art/loose/all.txt", "kept.png 4x4 dot\ngone.png 4x4 dot");
  ASSERT_TRUE(bake()) << printed();
  ASSERT_TRUE(bake());
  // A bake with nothing to do prints nothing.
  EXPECT_EQ(printed(), "");

  const auto sheet = Assets::read("Image/a/a.png");
  // The write time also gives away a file rewritten with the same content.
  const auto keptAt = fs::last_write_time(Assets::path("kept.png"));
  write("art/sheets/a/a/dots.txt", "dot{1..2}.png 4x3 dot fill=[red|green]");
  write("art/loose/all.txt", "kept.png 4x4 dot");
  ASSERT_TRUE(bake());
  EXPECT_NE(Assets::read("Image/a/a.png"), sheet);
  EXPECT_EQ(fs::last_write_time(Assets::path("kept.png")), keptAt);
  EXPECT_FALSE(Assets::exists("gone.png"));
}

TEST_F(BakeTool, StopsWithTheNameOfABadSource) {
  // The fixture's own sources matter here: `dot2.png` clashes with its sheet, `fil` misses the one
  // parameter of its drawing, and the scores need its bell to get as far as the beat.
  const struct {
    const char *file, *text, *complaint;
  } cases[] = {
      {"art/sheets/b/b/twice.txt", "dot2.png 4x4 dot", "already used at ./art/sheets/a/a/dots.txt:1"},
      {"art/sheets/b/b/size.txt", "x.png 4by4 dot", "WIDTHxHEIGHT"},
      {"art/sheets/b/b/drawing.txt", "x.png 4x4 dash", "no art/drawings/dash.svg"},
      {"art/sheets/b/b/typo.txt", "x.png 4x4 dot fil=red", "no parameter 'fil'"},
      {"art/sheets/b/b/sum.txt", "x.png 4x4 dot x={w+z}", "has no 'z'"},
      {"art/sheets/b/b/family.txt", "x{1..3}.png 4x4 dot fill=[red|blue]", "2 choices for 3"},
      {"art/sheets/b/b/paint.txt", "x.png 4x4 dot fill=url(#tin)", "#tin"},
      {"art/drawings/broken.svg", "<svg><g></svg>", "bad XML"},
      {"art/files/layout.json", "{\"a\": }", "bad JSON"},
      {"sound/scores/bar.ogg.txt", "bell A4:3 |", "a bar line at beat 3"},
      {"sound/scores/rest.ogg.txt", "bell -:1", "silent"},
  };
  for (const auto& [file, text, complaint] : cases) {
    write(file, text);
    EXPECT_FALSE(bake()) << file;
    EXPECT_THAT(printed(), testing::AllOf(HasSubstr(file), HasSubstr(complaint)));
    // Left in place, this source would make the next bake fail for the wrong reason.
    fs::remove(root_ / file);
  }

  write("sound/speakers.txt", "man -v cmn-latn-pinyin+m3");
  write("sound/voices.txt", "jiabei jia1 bei4\njiabei bu4 jia1 bei4");
  EXPECT_FALSE(bake());
  EXPECT_THAT(printed(),
              HasSubstr("voices.txt:2: error: the name jiabei is already used at ./sound/voices.txt:1"));
  // Without speakers the bake passes although `voices.txt` still holds the name twice.
  fs::remove(root_ / "sound/speakers.txt");
  EXPECT_TRUE(bake()) << printed();
}

}  // namespace
}  // namespace landlord
