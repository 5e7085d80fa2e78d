/*
 * Checks the sizes, frames and timing of the picture widgets on the virtual stage. The stretched
 * pictures are judged through expectTiles, which looks at nothing but the boxes of their pieces,
 * so the way a picture is cut may change freely. The other widgets are added to the running scene,
 * where wait and tap can drive their effects frame by frame.
 */
#include "tests/ui/Stage.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/HeadSprite.h"
#include "ui/pictures/NinePic.h"
#include "ui/pictures/NumberItem.h"
#include "ui/pictures/ThreePic.h"
#include "ui/pictures/ThreePicHorizon.h"
#include "ui/pictures/Timer.h"

namespace landlord {
namespace {

using Pictures = Stage;

/// The pieces fill the rectangle, with no gap, overlap or mirrored piece.
void expectTiles(const Node& picture, Rect whole) {
  constexpr float kSlack = 0.01f;
  const Rect roomy{whole.x - kSlack, whole.y - kSlack, whole.width + 2 * kSlack, whole.height + 2 * kSlack};
  // Pieces that stay inside the rectangle, do not overlap and add up to its area can leave no gap,
  // so the three checks prove the tiling only together.
  float area = 0;
  for (const Ref<Node>& piece : picture.children()) {
    const Rect box = piece->boundingBox();
    EXPECT_TRUE(piece->scaleX() >= 0 && piece->scaleY() >= 0);
    EXPECT_TRUE(roomy.contains({box.x, box.y}) && roomy.contains({box.right(), box.top()}));
    area += box.width * box.height;
    // An empty piece has no inside: shrinking it by the slack would give a box of negative size.
    if (box.width == 0 || box.height == 0) continue;
    // Shrunk by the slack, so that neighbours sharing an edge do not count as overlapping.
    const Rect core{box.x + kSlack, box.y + kSlack, box.width - 2 * kSlack, box.height - 2 * kSlack};
    for (const Ref<Node>& other : picture.children())
      EXPECT_TRUE(other == piece || !core.overlaps(other->boundingBox()));
  }
  EXPECT_NEAR(area, whole.width * whole.height, 1);
}

TEST_F(Pictures, SlicesTileTheirRectangleAtAnySize) {
  const float piece = Sprite("box0.png").contentSize().width;
  const float corner = piece - 1;
  expectTiles(*NinePic::create("box", 500, 300, {640, 360}), {390, 210, 500, 300});
  // Ten is narrower than two corners, so the picture is expected to stop at 2 * corner and to stay
  // centred, from -corner to corner.
  expectTiles(*NinePic::create("box", 10, 300, {}), {-corner, -150, 2 * corner, 300});

  expectTiles(*ThreePic::create("box1.png", "box4.png", "box7.png", 400, {0, 100}, 200),
              {-100, -100, 200, 400});
  // Height 1 is likewise raised to two corners, and without a given width the picture is as wide
  // as its piece.
  expectTiles(*ThreePic::create("box1.png", "box4.png", "box7.png", 1, {}),
              {-piece / 2, -corner, piece, 2 * corner});

  const auto bar = ThreePicHorizon::create("box3.png", "box4.png", "box5.png", 100, {});
  // One bar goes from wide to narrow, so pieces left behind by a wider reset would spoil the area.
  // Unlike the pictures above, it keeps to widths below two corners, down to 0.
  for (const float width : {400.0f, 2 * corner, 10.0f, 0.0f}) {
    bar->reset({200, 50}, width);
    expectTiles(*bar, {200 - width / 2, 50 - piece / 2, width, piece});
  }
}

TEST_F(Pictures, NumberIsCentredPopsAndShowsNothingOutOfRange) {
  NumberItem* number = scene->addChild(NumberItem::create(0));
  EXPECT_THAT(frames(*number), testing::ElementsAre("0.png"));
  EXPECT_FALSE(number->setNumber(0));

  EXPECT_TRUE(number->setNumber(305, 20, 0.5f, true, 2, 1));
  ASSERT_THAT(frames(*number), testing::ElementsAre("3.png", "0.png", "5.png"));
  const Node& last = *number->children().back();
  // Three digits 20 apart and centred on 0 lie at -20, 0 and 20.
  EXPECT_EQ(last.position(), (Point{20, 0}));
  wait(1);
  EXPECT_NEAR(last.scaleX(), 2, 0.05);
  // The digit takes about a second to reach scale 2 and another to return to 0.5; the extra 0.1
  // lets the return finish.
  wait(1.1);
  EXPECT_FLOAT_EQ(last.scaleX(), 0.5f);

  // A refused value also takes away the digits of 305, so `last` must not be read from here on.
  for (const int value : {100000, -5}) {
    EXPECT_FALSE(number->setNumber(value));
    EXPECT_TRUE(number->children().empty());
  }
}

TEST_F(Pictures, ClockCountsDownAndKeepsItsNumberWhenCleared) {
  Timer* clock = scene->addChild(Timer::timerWithFrameName("clockback.png"));
  const TextNode& number = *all<TextNode>(*clock).front();
  EXPECT_FALSE(clock->isVisible());
  EXPECT_EQ(number.text(), "0");
  clock->SetTime(15, 31);
  for (int second = 0; second < 3; ++second) clock->TimePlus();
  EXPECT_EQ(number.text(), "12");
  // The count does not stop at zero: one tick after 0 shows -1.
  clock->SetTime(0, 2);
  clock->TimePlus();
  EXPECT_EQ(number.text(), "-1");
  clock->SetTime(5, 2);
  clock->clear();
  EXPECT_EQ(number.text(), "5");
  EXPECT_EQ(clock->id(), Timer::kNoId);
  EXPECT_EQ(clock->seconds(), 0);
}

TEST_F(Pictures, HeadBlinksAndEndsWithOpenEyes) {
  HeadSprite* head = scene->addChild(HeadSprite::create(2, 2));
  const Sprite* closed = all<Sprite>(*head).back();
  EXPECT_TRUE(closed->isFlipX());
  head->play();
  wait(0.05);
  EXPECT_TRUE(closed->isVisible());
  wait(0.5);
  EXPECT_FALSE(closed->isVisible());
}

TEST_F(Pictures, HeadIsAButtonThatMayRebuildItself) {
  HeadAnimation* head = scene->addChild(HeadAnimation::create(), Point{300, 300});
  // The callback rebuilds the head while the tap on it is still being handled, so create must
  // stand being called from the callback it stored. Index 3 is still reported as the normal head
  // under the lord's.
  head->create(3, 0, [head] { head->create(HeadAnimation::kLordHead, 0); });
  tap(Point{300, 300});
  EXPECT_TRUE(head->isLord());
  EXPECT_EQ(head->normalHeadIndex(), 3);
  head->clear();
  // Updates go on after clear, and six seconds of them must not bring a sprite back.
  head->scheduleUpdate();
  wait(6);
  EXPECT_TRUE(head->children().empty());
}

}  // namespace
}  // namespace landlord
