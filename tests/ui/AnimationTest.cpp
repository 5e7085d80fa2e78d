/*
 * Plays the animation nodes on a bare stage and looks at which picture stands there at a chosen
 * moment. Each test adds a node to the scene, starts it, and lets time pass with waits that end
 * between two frame changes, so a small error in the steps does not matter.
 */
#include "tests/ui/Stage.h"
#include "ui/animation/AnimationItem.h"
#include "ui/animation/HandSprite.h"
#include "ui/animation/PlaneItem.h"
#include "ui/animation/RepeatAnimation.h"
#include "ui/animation/SpanTimeAnimation.h"
#include "ui/animation/ZouMaDengItem.h"
#include "ui/controls/AnimationButton.h"

namespace landlord {
namespace {

using Animations = Stage;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Animations, ItemPlaysOnceAndItsCallbackMayRemoveIt) {
  AnimationItem* item = scene->addChild(AnimationItem::create());
  item->play(true);  // There is no picture yet.
  item->setPos({1, 1});
  item->hide();

  // The callback takes the item out of the tree while the item is still ending, so the test must
  // not touch `item` afterwards. Frames of 0.1 s put box3 between 0.3 and 0.4 s.
  item->begin("box", 4, 0.1f, {}, 1, [this, item] {
    calls += 'e';
    item->removeFromParent();
  });
  item->play(true);
  item->spanTimeThenHide(0.4f);
  wait(0.35);
  EXPECT_THAT(frames(*item), ElementsAre("box3.png"));
  wait(1);
  EXPECT_EQ(calls, "e");
  EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Animations, SpanCountsItsRoundsByTheGapsBetweenFrames) {
  SpanTimeAnimation* span = scene->addChild(SpanTimeAnimation::create());
  // One picture has no gap, so no round has a length and nothing is added.
  span->play("box", 1, 0.1f, 2);
  EXPECT_THAT(span->children(), IsEmpty());
  // Five frames have four gaps, 0.4 s, so a span of 2 s makes 5 rounds. Each round shows five
  // frames for 0.5 s, which ends the whole at 2.5 s.
  span->play("box", 5, 0.1f, 2);
  wait(2.45);
  EXPECT_THAT(frames(*span), ElementsAre("box4.png"));
  wait(0.1);
  EXPECT_THAT(span->children(), IsEmpty());
}

TEST_F(Animations, RepeatRestsAfterEachPass) {
  RepeatAnimation* loop = scene->addChild(RepeatAnimation::create());
  loop->play("close0.png", 1, 0.2f);
  EXPECT_THAT(frames(*loop), ElementsAre("close0.png"));
  // Three frames take 0.6 s and the rest 1 s: box2 stays until 1.6 s, then box0 returns.
  loop->play("box", 3, 0.2f, 1);
  wait(1.5);
  EXPECT_THAT(frames(*loop), ElementsAre("box2.png"));
  wait(0.2);
  EXPECT_THAT(frames(*loop), ElementsAre("box0.png"));
}

TEST_F(Animations, ButtonComesToRestOnItsFirstFrame) {
  AnimationButton* button = scene->addChild(AnimationButton::create("box0.png", "", "box", 4, {}));
  button->playTimes(2);
  wait(1.5);
  EXPECT_THAT(frames(*button->item()), ElementsAre("box3.png"));
  wait(0.45);
  EXPECT_THAT(frames(*button->item()), ElementsAre("box0.png"));
}

TEST_F(Animations, PlaneFliesOutPastTheLeftEdgeAndTheLanternStartsAgainWhenReplayed) {
  SpriteFrameCache::loadSheet("Image/animation/animation1.plist");
  PlaneItem* plane = scene->addChild(PlaneItem::create());
  plane->play();
  wait(1.6);
  const Sprite& flown = *all<Sprite>(*plane).front();
  // For a screen 1280 wide and a plane of 200 this is -1480.
  EXPECT_FLOAT_EQ(flown.position().x, -(Director::get().winSize().width + flown.contentSize().width));

  ZouMaDengItem* lantern = scene->addChild(ZouMaDengItem::create());
  lantern->play();
  wait(1);
  lantern->play();
  const Node& picture = *lantern->children().front();
  EXPECT_FLOAT_EQ(picture.scaleX(), 0.1f);
  // 3.9 s after the replay but 4.9 s after the first start, so the lantern's time is counted from
  // the replay.
  wait(3.9);
  EXPECT_TRUE(lantern->isVisible());
  EXPECT_FLOAT_EQ(picture.scaleX(), 2);
  wait(0.2);
  EXPECT_FALSE(lantern->isVisible());
}

TEST_F(Animations, HandNeedsItsFrame) {
  EXPECT_EQ(HandSprite::createWithSpriteFrameName("no such frame.png"), nullptr);
}

}  // namespace
}  // namespace landlord
