/*
 * Checks placement in the scene tree, scene changes, actions and timers without opening a window.
 * Tests advance time by hand: step(0) completes a frame without time passing, which is enough for
 * a requested scene to take over, and play() runs frames of a sixtieth of a second. Results are
 * read from the nodes or from the recorded order of events.
 */
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using SceneTest = Stage;

class Witness : public Scene {
 public:
  Witness(std::string name, std::vector<std::string>& events) : _name(std::move(name)), _events(events) {}
  void onEnter() override { _events.push_back(_name + " enters"); }
  void onExit() override { _events.push_back(_name + " exits"); }

 private:
  std::string _name;
  std::vector<std::string>& _events;
};

TEST_F(SceneTest, ChildrenCountFromTheParentsCornerAndLayersArePlacedByTheirOrigin) {
  loadSheet();
  Layer* layer = scene->addChild(Layer::create(), Point{100, 0});
  Sprite* parent = layer->addChild(Sprite::create("both.png"), Point{100, 100});
  const Sprite* child = parent->addChild(Sprite::create("f0.png"));
  // The parent, 40 x 20 and centred on (200, 100), has its corner at (180, 90). The child is
  // centred on that corner, so its box starts at (170, 80).
  EXPECT_EQ(child->worldBox(), (Rect{170, 80, 20, 20}));
  // The child's centre is at (-20, -10) from the parent's. A clockwise quarter turn makes that
  // (-10, 20), hence y = 120.
  parent->setRotation(90);
  EXPECT_NEAR(child->worldBox().centre().y, 120, 0.01) << "clockwise";
  // A scale of zero cannot be inverted to bring the point into the node's space, so the test must
  // simply miss.
  parent->setScale(0);
  EXPECT_FALSE(child->hitTest({200, 100}));
}

TEST_F(SceneTest, TheLastRequestedSceneRunsFromTheFramesEnd) {
  director.replaceScene(make<Witness>("first", events));
  director.step(0);
  director.replaceScene(make<Witness>("skipped", events));
  // Replaces the request of the line before within the same frame, so "skipped" neither enters nor
  // exits.
  director.replaceScene(make<Witness>("last", events));
  director.runningScene()->addChild(make<Witness>("child", events));
  director.step(0);
  EXPECT_THAT(events,
              ElementsAre("first enters", "child enters", "first exits", "child exits", "last enters"));
  director.shutDown();
}

TEST_F(SceneTest, ActionsWaitForEnterRunHiddenAndStack) {
  const auto node = Node::create();
  node->setVisible(false);
  node->runAction(act::moveBy(1, {60, 0}));
  // The spawn lasts as long as its longest part, 0.5 seconds, so two rounds fill the second and
  // add 10 each to y. The other move runs alongside and adds 60 to x.
  node->runAction(act::repeat(act::spawn({act::moveBy(0.25f, {0, 10}), act::delay(0.5f)}), 2));
  play(1);
  // The node has not entered a scene yet, so its actions have not used up any of their time.
  EXPECT_EQ(node->position(), Point{});
  scene->addChild(node);
  play(1);
  EXPECT_NEAR(node->position().x, 60, 0.01);
  EXPECT_NEAR(node->position().y, 20, 0.01);
  EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, AFrameAnimationStaysOnItsLastFrameAndAnEmptyLoopDoesNotHang) {
  loadSheet();
  Sprite* sprite = scene->addChild(Sprite::create());
  sprite->runAction(act::animate("f", 2, 0.2f));
  // One round of this loop takes no time and calls nothing; it must give way to the next frame
  // instead of spinning.
  sprite->runAction(act::forever(act::call({})));
  play(0.1f);
  EXPECT_EQ(sprite->frameName(), "f0.png");
  play(1);
  EXPECT_EQ(sprite->frameName(), "f1.png");
}

TEST_F(SceneTest, ACallbackMayRemoveWhatItRunsIn) {
  Node* parent = scene->addChild(Node::create());
  // Watches without owning. The callback likewise holds a plain pointer, because an owning one
  // inside the parent's own subtree could keep it alive.
  const std::weak_ptr<Node> watch = parent->weak_from_this();
  parent->addChild(Node::create())
      ->runAction(act::sequence({act::call([parent] {
                                   // Uses the parent after its removal, so the parent must live
                                   // until the callback returns and be gone once the frames have
                                   // run.
                                   parent->removeFromParent();
                                   parent->setTag(1);
                                 }),
                                 act::call([] { FAIL() << "exit stops the rest"; })}));
  play(1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(SceneTest, TimersKeepTheirPhaseUnlessUnscheduledFirst) {
  int ticks = 0;
  const auto count = [&] { ++ticks; };
  const auto loner = Node::create();
  // Outside the running scene, but entering is enough for its timers to run.
  loner->enter();
  loner->schedule("tick", 1, count);
  play(0.5f);
  // Scheduling the same name again halfway keeps the elapsed time, so the tick comes at 1.0
  // seconds and not at 1.5.
  loner->schedule("tick", 1, count);
  play(0.5f);
  EXPECT_EQ(ticks, 1);

  loner->unschedule("tick");
  loner->schedule("tick", 0.5f, [&] {
    // The timer replaces itself from inside its own callback. It fires at 0.5, and the new one 2
    // seconds later at 2.5: not yet after 2.4, but after another 0.1.
    loner->unschedule("tick");
    loner->schedule("tick", 2, count);
  });
  play(2.4f);
  EXPECT_EQ(ticks, 1);
  play(0.1f);
  EXPECT_EQ(ticks, 2);

  director.pause();
  play(10);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace landlord
