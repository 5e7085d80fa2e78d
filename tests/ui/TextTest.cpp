/*
 * Checks how text mixed with emoticon codes is parsed, wrapped and limited, and how a toast sizes
 * and hides itself. The text block is never added to the scene, since its layout is complete when
 * setString returns; the toast needs the scene and its virtual time.
 */
#include <random>

#include "tests/ui/Stage.h"
#include "ui/text/SpriteWordAndImage.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

class Texts : public Stage {
 protected:
  Ref<SpriteWordAndImage> block = SpriteWordAndImage::Create("", "Verdana", 20, 105, ColorType::Brown);
};

TEST_F(Texts, EmoticonFramesComeFromTheParsedNumberOnly) {
  // Numbers up to 70 occur as frames, while 71, 99, a negative and an overflowing number fall back
  // to e1.png. Text after the digits is ignored, so "012/../x" gives 12 and can't reach into the
  // frame name. An empty pair counts beside other codes but not alone, as in "a[]".
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"好[12]牌[70][71]", {"e12.png", "e70.png", "e1.png"}},
      {"[012/../x]", {"e12.png"}},
      {"[99][]a[-3][99999999999]", {"e1.png", "e1.png", "e1.png", "e1.png"}},
      {"no code", {}},
      {"a[]", {}},
      {"[12", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(block->setString(text), !expected.empty()) << text;
    EXPECT_EQ(frames(*block), expected) << text;
  }
}

TEST_F(Texts, LinesWrapAndAnEmoticonThatDoesNotFitStartsTheNext) {
  EXPECT_EQ(block->height(), 24);
  // Five characters of size 20 fill 100 of the 105 units. The other four take 80 of the second
  // line, and the 25 left are too few for the emoticon, which goes below two lines of 24, at -48.
  block->setString("一二三四五六七八九[1]");
  const std::vector<Label*> lines = all<Label>(*block);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]->text(), "六七八九");
  const Rect emoticon = all<Sprite>(*block).front()->boundingBox();
  EXPECT_NEAR(emoticon.x, 0, 4);
  EXPECT_FLOAT_EQ(emoticon.top(), -48);
  // The block is centred on its origin: half of 105 to the left, and half of the whole height up.
  EXPECT_EQ(block->position(), (Point{-52.5f, (48 + emoticon.height) / 2}));
}

TEST_F(Texts, AnyBytesAreLaidOutWithABoundedNumberOfEmoticons) {
  std::string flood;
  for (int count = 0; count < 100; ++count) flood += "[1]";
  block->setString(flood);
  EXPECT_EQ(std::ssize(frames(*block)), SpriteWordAndImage::kMaxEmoticons);

  // The length is given because the zero byte would otherwise end the text. The other bytes are
  // brackets, a line break and pieces of broken UTF-8.
  const std::string_view alphabet("[]1a\n\0\x80\xe4\xf0\xff", 10);
  // A fixed seed gives the same 300 texts on each run, so a failure can be repeated.
  std::minstd_rand random(1);
  for (int round = 0; round < 300; ++round) {
    std::string text(random() % 40, ' ');
    for (char& byte : text) byte = alphabet[random() % alphabet.size()];
    block->setWidth(round % 2 ? 105 : 0);
    block->setString(text);
    // A line is 24 high, so a label of 40 or more would hold a second line that the layout did not
    // count.
    for (const Label* line : all<Label>(*block)) ASSERT_LT(line->contentSize().height, 40);
  }
}

TEST_F(Texts, ToastEndsWithTheEarliestHideAndItsBackgroundCoversTheText) {
  TipItem* toast = scene->addChild(TipItem::create());
  toast->show("一", 3);
  wait(1);
  toast->show(std::string(120, 'm'), 3);
  EXPECT_GT(toast->background()->boundingBox().width, toast->label()->contentSize().width);
  // At 3.1 s the first hide, due at 3 s, has ended the toast, although the second show alone would
  // have lasted until 4 s.
  wait(2.1);
  EXPECT_FALSE(toast->isVisible());

  // Lets the second hide pass at 4 s, so that it cannot end the next toast, which has no time
  // limit.
  wait(1);
  toast->show("二", -1, 1, 1, true, true);
  EXPECT_NEAR(toast->background()->boundingBox().width, toast->label()->contentSize().width + 50, 0.01);
  wait(5);
  EXPECT_TRUE(toast->isVisible());
}

}  // namespace
}  // namespace landlord
