// Pixels read back from the real renderer.

#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace landlord {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// Adds an offscreen window to the stage. Frame and design size are both 400 x 200, so until a test
// changes one of them a scene point is one pixel.
class DrawingTest : public Stage {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::open(Window::Kind::Offscreen, {400, 200}, error);
    ASSERT_TRUE(window) << error;
    director.setFrameSize({400, 200});
    director.setDesignResolution({400, 200}, ResolutionPolicy::ShowAll);
    loadSheet();
  }

  // Refreshes the picture that at() reads. A test that calls the director directly must capture
  // again before it looks at pixels.
  void draw() {
    director.draw();
    shot = window->capture();
  }

  /// y points up, as in the scene.
  Color at(int x, int y) const {
    // Rows are stored from the top, three bytes to a pixel: in a picture 200 high, y = 0 reads row
    // 199. Coordinates are not checked against the picture's size.
    const uint8_t* pixel = &shot.rgb[((shot.height - 1 - y) * shot.width + x) * 3];
    return {pixel[0], pixel[1], pixel[2]};
  }

  // Destroyed before Stage's destructor runs, so the director is shut down when the window is
  // already gone.
  std::unique_ptr<Window> window;
  Screenshot shot;
};

TEST_F(DrawingTest, DrawsByDepthThenOrderAndBatchesOnlyWhereThatShowsTheSame) {
  // Added first but at depth 1, so it ends up on top: white covers x 0 to 20, red 5 to 25 and blue
  // 15 to 25. At 17 all three overlap and white wins; at 22 blue, added after red at the same
  // depth, wins.
  scene->addChild(Sprite::create("f1.png"), Point{10, 10}, 1);
  scene->addChild(Sprite::create("f0.png"), Point{15, 10});
  scene->addChild(LayerColor::create(kBlue, kOpaque, {10, 20}), Point{15, 0});
  // Six sprites alternate with six labels. None overlaps its neighbours, so they can be regrouped
  // by texture without changing the picture, and the whole frame takes three draw calls.
  for (float x = 100; x < 400; x += 50) {
    scene->addChild(Sprite::create("f0.png"), Point{x, 100}, 2);
    scene->addChild(Label::create("字", "Arial", 20), Point{x, 150}, 2);
  }
  draw();
  EXPECT_EQ(at(17, 10), kWhite);
  EXPECT_EQ(at(22, 10), kBlue);
  EXPECT_EQ(director.drawCalls(), 3);
}

TEST_F(DrawingTest, TintMultipliesFlipsMirrorAndAShadeSparesItsChildren) {
  // White at opacity 51 over black gives 51 in each channel. The child below must keep its full
  // colours.
  Node* shade = scene->addChild(LayerColor::create(kWhite, 51));
  Sprite* sprite = shade->addChild(Sprite::create("both.png"), Point{20, 10});
  // Unflipped, the left half is red and the right half white. Mirrored, white is on the left and
  // takes the tint itself, while red on the right becomes (255 * 100 / 255, 0, 0).
  sprite->setFlipX(true);
  sprite->setColor({100, 200, 50});
  shade->addChild(Sprite::create("absent.png"));
  draw();
  EXPECT_EQ(at(5, 10), (Color{100, 200, 50}));
  EXPECT_EQ(at(35, 10), (Color{100, 0, 0}));
  EXPECT_EQ(at(100, 100), (Color{51, 51, 51}));
  EXPECT_THAT(Assets::missing(), testing::ElementsAre("absent.png"));
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirSubtree) {
  Node* outer = scene->addChild(Node::create(), Point{100, 0});
  outer->setClip({0, 0, 100, 200});
  Node* inner = outer->addChild(LayerColor::create(kRed, kOpaque));
  // The outer clip spans x 100 to 200 and the inner one x 150 to 350 and y 0 to 100. What remains
  // is 150 to 200 by 0 to 100, with the far edges excluded: (150, 99) is inside, while 149, 200
  // and y = 100 are outside.
  inner->setClip({50, 0, 200, 100});
  // Lies outside the outer clip and is added after it, so it shows only if that clip has ended.
  scene->addChild(LayerColor::create(kBlue, kOpaque, {10, 10}));
  draw();
  EXPECT_EQ(at(150, 99), kRed);
  for (const auto& [x, y] : {std::pair{149, 50}, {200, 50}, {150, 100}})
    EXPECT_EQ(at(x, y), kBlack) << x << ", " << y;
  EXPECT_EQ(at(5, 5), kBlue);
}

TEST_F(DrawingTest, ShowAllLeavesBarsAndNoBorderCuts) {
  scene->addChild(LayerColor::create(kRed, kOpaque));
  // The scale is the smaller of 400 / 100 and 200 / 100. The picture is 200 pixels wide with a bar
  // of 100 on each side, and window point (100, 0) is the scene's top left corner.
  director.setDesignResolution({100, 100}, ResolutionPolicy::ShowAll);
  draw();
  EXPECT_EQ(at(99, 100), kBlack);
  EXPECT_EQ(at(100, 100), kRed);
  EXPECT_EQ(director.toWindow({100, 0}), (Point{0, 100}));
  // The larger ratio, 4, fills the width and shows only 50 of the 100 points in height, from 25 to
  // 75. The window's top edge is therefore y = 75.
  director.setDesignResolution({100, 100}, ResolutionPolicy::NoBorder);
  draw();
  EXPECT_EQ(at(0, 100), kRed);
  EXPECT_EQ(director.toWindow({0, 0}), (Point{0, 75}));
}

TEST_F(DrawingTest, TextIsRasterisedForTheRealResolution) {
  Label* label = scene->addChild(Label::create("斗地主 7", "Arial", 80), Point{200, 100});
  draw();
  const Screenshot atFullSize = shot;
  // Counts bytes rather than pixels, and keeps the comparison below from passing on two empty
  // pictures.
  EXPECT_GT(std::ranges::count(shot.rgb, 255), 3000);

  // The scale becomes 4, so size 20 at (50, 25) is again size 80 at (200, 100) in pixels. Glyphs
  // enlarged from size 20 would be blurred and differ.
  director.setDesignResolution({100, 50}, ResolutionPolicy::ShowAll);
  label->setFontSize(20);
  label->setPosition(50, 25);
  draw();
  EXPECT_TRUE(shot == atFullSize);
}

TEST_F(DrawingTest, EverythingComesBackAfterALostContextOrAFloodOfGlyphs) {
  write("digits.fnt",
        "common lineHeight=40\npage id=0 file=\"sheet.png\"\n"
        "char id=55 x=0 y=0 width=40 height=40 xoffset=0 yoffset=0 xadvance=60\n");
  // The font knows only the 7. Each one is 20 points wide and advances by 30, and the unknown ?
  // takes no room, so the text spans x 0 to 60 with red at 0 to 20 and 30 to 50.
  scene->addChild(BitmapLabel::create("7?7", "digits.fnt"), Point{30, 10});
  Label* label = scene->addChild(Label::create("斗地主", "Arial", 40), Point{200, 100});
  draw();
  const Screenshot before = shot;
  EXPECT_EQ(at(25, 10), kBlack);
  EXPECT_EQ(at(35, 10), kRed);

  ASSERT_TRUE(window->renewContext());
  // Must follow the new context and precede the next drawing, because textures and other GL
  // objects belonged to the old one.
  director.restoreContext();
  draw();
  EXPECT_TRUE(shot == before);

  // Draws 101 sizes to flood the glyph store and ends at 40, the size used for the first picture,
  // so the last frame can be compared with it.
  for (float size = 140; size >= 40; --size) {
    label->setFontSize(size);
    director.draw();
  }
  draw();
  EXPECT_TRUE(shot == before);
}

TEST_F(DrawingTest, PicturesAreHalvedOnlyWhileTheSurfaceCannotShowMore) {
  Screenshot stripes{40, 40};
  // One column in four is white; the width is a multiple of 4, so the columns line up from row to
  // row.
  for (int i = 0; i < stripes.width * stripes.height; ++i)
    stripes.rgb.insert(stripes.rgb.end(), 3, i % 4 == 0 ? 255 : 0);
  ASSERT_TRUE(stripes.savePng(folder.path() / "stripes.png"));
  Sprite* sprite = scene->addChild(Sprite::createFromFile("stripes.png"), Point{10, 10});
  // The 40 pixels of the picture now cover 10 on the surface, four columns to each pixel: 255 / 4
  // is about 64. Sampling fewer columns would give stripes or black.
  sprite->setScale(0.5f);
  draw();
  EXPECT_NEAR(at(10, 10).r, 64, 1) << "no stripe is skipped";

  sprite->setScale(1);
  // Doubling the scale brings one picture pixel to one surface pixel. Column 20 is white and 21
  // black only if the full picture is used again instead of a halved one.
  director.setDesignResolution({200, 100}, ResolutionPolicy::ShowAll);
  draw();
  EXPECT_EQ(at(20, 20), kWhite);
  EXPECT_EQ(at(21, 20), kBlack);

  scene->addChild(LayerColor::create(kBlue, kOpaque), -1);
  // 51 of 255 is a fifth: white adds 51 to each channel, and four fifths of the blue behind add
  // 204, which makes (51, 51, 255).
  sprite->setOpacity(51);
  draw();
  EXPECT_EQ(at(20, 20), (Color{51, 51, 255})) << "an opaque picture still fades";
}

TEST_F(DrawingTest, ANewSceneFreesThePicturesThatItNeitherShowsNorLoads) {
  // The reference is used long after the scene that showed the sheet is gone, so the cache must
  // keep the entry and free only its GL texture.
  const Texture& sheet = *SpriteFrameCache::find("f0.png")->texture;
  const auto showScene = [&](const char* frameName) {
    scene = Scene::create();
    scene->addChild(Sprite::create(frameName), Point{10, 10});
    director.replaceScene(scene);
    // The new scene takes over at the end of this frame, which must come before the drawing.
    director.step(0);
    draw();
  };
  showScene("f0.png");
  // Loading the sheet before the next scene counts as loading for it, so the texture stays
  // although that scene shows nothing of it. The second time round nothing loads it, and it is
  // freed.
  SpriteFrameCache::loadSheet("sheet.plist");
  showScene("");
  EXPECT_NE(sheet.glName, 0u);
  showScene("f0.png");
  showScene("");
  EXPECT_EQ(sheet.glName, 0u);
  showScene("f0.png");
  EXPECT_EQ(at(10, 10), kRed);
}

TEST_F(DrawingTest, AStillPictureIsDrawnOnceAndEveryChangeOfItAgain) {
  const auto paint = [&](const char* file, Color color) {
    Screenshot picture{20, 20, std::vector<uint8_t>(20 * 20 * 3)};
    // Copies the three channels from the address of r, so r, g and b must lie next to each other
    // in Color.
    for (size_t i = 0; i < picture.rgb.size(); i += 3) std::copy_n(&color.r, 3, &picture.rgb[i]);
    ASSERT_TRUE(picture.savePng(folder.path() / file));
  };
  paint("red.png", kRed);
  paint("blue.png", kBlue);
  // A picture that arrives from the loading thread changes what GL holds, so it is drawn once more.
  for (auto& [file, texture] : TextureCache::all()) texture.expected = false;
  Sprite* sprite = scene->addChild(Sprite::createFromFile("red.png"), Point{100, 100});
  Node* square = scene->addChild(LayerColor::create(kWhite, kOpaque, {20, 20}), Point{10, 10});
  // Each entry changes one thing. The tint is red on a red picture, so the pixels stay the same
  // and still count as changed; the blue picture has the red one's size, so only the texture
  // differs.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a move by a pixel", [&] { sprite->setPosition(101, 100); }},
      {"a tint", [&] { sprite->setColor(kRed); }},
      {"a fade", [&] { sprite->setOpacity(128); }},
      {"another picture with the same corners", [&] { sprite->setFile("blue.png"); }},
      {"a clip",
       [&] {
         square->setClip({0, 0, 10, 10});
       }},
      {"hiding", [&] { square->setVisible(false); }},
      {"a message box", [&] { director.showMessageBox("title", "text"); }},
      {"another surface",
       [&] {
         director.setFrameSize({400, 300});
       }},
      {"a lost context",
       [&] {
         ASSERT_TRUE(window->renewContext());
         director.restoreContext();
       }},
  };
  EXPECT_TRUE(director.drawIfChanged());
  for (const auto& [change, make] : changes) {
    // No drawing may be pending before a change, or the next check would credit the change with an
    // older one.
    EXPECT_FALSE(director.drawIfChanged()) << "before " << change;
    make();
    EXPECT_TRUE(director.drawIfChanged()) << change;
  }
  EXPECT_FALSE(director.drawIfChanged());
}

TEST_F(DrawingTest, AMovingPictureIsDrawnAtEachOfItsChanges) {
  Sprite* sprite = scene->addChild(Sprite::create("f0.png"), Point{100, 100});
  sprite->runAction(act::forever(act::animate({"f0.png", "f1.png"}, 0.2f)));
  int drawn = 0;
  // 54 frames are 0.9 seconds. Pictures change at 0.2, 0.4, 0.6 and 0.8, and ending halfway to 1.0
  // keeps rounding in the frame times from adding or losing one.
  for (int frame = 0; frame < 54; ++frame) {
    director.step(1.0f / 60);
    drawn += director.drawIfChanged() ? 1 : 0;
  }
  EXPECT_EQ(drawn, 5) << "the first frame and four changes in 0.9 seconds";
}

TEST_F(DrawingTest, APictureReplacedUnderItsNameIsShownWhenItComesBack) {
  Screenshot picture{20, 20, std::vector<uint8_t>(20 * 20 * 3, 255)};
  ASSERT_TRUE(picture.savePng(folder.path() / "picture.png"));
  scene->addChild(Sprite::createFromFile("picture.png"), Point{100, 100});
  ASSERT_TRUE(director.drawIfChanged());
  // Same size, other pixels: the corners stay the same, so only the reloaded texture can cause the
  // new drawing.
  std::ranges::fill(picture.rgb, 0);
  ASSERT_TRUE(picture.savePng(folder.path() / "picture.png"));
  ASSERT_TRUE(window->renewContext());
  director.restoreContext();
  EXPECT_TRUE(director.drawIfChanged()) << "the same triangles, but new pixels";
  shot = window->capture();
  EXPECT_EQ(at(100, 100), kBlack);
}

TEST(LabelTest, MeasuresWrapsAndShrinksAtOnce) {
  // Two characters of 20 make the width of 40, and two lines of 25 the height of 50; the helper
  // below divides by that 25.
  EXPECT_EQ(Label::create("斗地\n主", "Arial", 20)->contentSize(), (Size{40, 50}));
  EXPECT_GT(Label::measure("a ", "Arial", 20), Label::measure("a", "Arial", 20));
  const auto lines = [](const char* text) {
    return Label::create(text, "Arial", 20, {80, 0}, Align::Left)->contentSize().height / 25;
  };
  // Four characters of 20 fill the 80 exactly and still fit.
  EXPECT_EQ(lines("一二三四"), 1);
  // Breaking after four would open the second line with the comma, so 四 moves down with it: 一二三,
  // then 四，五六, then 七.
  EXPECT_EQ(lines("一二三四，五六七"), 3) << "no line opens with a comma";
  EXPECT_EQ(lines("aaa aaaaa aaa"), 3) << "words stay whole";
  // Neither byte forms a valid UTF-8 character, since the second starts a sequence that is cut
  // off. The text must still be measured as one line.
  EXPECT_EQ(lines("\xff\xe4"), 1);
}

}  // namespace
}  // namespace landlord
