/*
 * Tests the boxes that lie over a screen: what they swallow, when they close and which callbacks
 * they run. The fixture puts a button under them that records 'u', so a tap on it shows whether
 * touches get through. The boxes are made on first use and live in the scene's tree. Callbacks add
 * letters to `calls`, whose order is the order in which they ran.
 */
#include "tests/ui/Stage.h"
#include "ui/LazyChild.h"
#include "ui/dialogs/LayerDlgBaseCS.h"
#include "ui/dialogs/LayerMsgBox.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/Modal.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

/// A screen with a button of its own, which records 'u', under the boxes.
class Dialogs : public Stage {
 protected:
  Dialogs() {
    auto item = MenuItem::create(Sprite::create("confirm0.png"), nullptr, record('u'));
    // The menu in the scene owns the item; `under` only points at it and is good as long as the
    // scene keeps it.
    under = scene->addChild(Menu::create())->addChild(std::move(item), Point{100, 100});
  }

  MenuItem* under;
  // The arrow creates the box when there is none, while isVisible() and peek() on the holder only
  // look. The overlay's 7 puts it in front of the box's 6.
  LazyChild<LayerMsgBoxYesOrNo> box{*scene, 6};
  LazyChild<WaitLayer> overlay{*scene, 7};
};

TEST_F(Dialogs, SwallowTouchesUntilHiddenOrReset) {
  box->show("一");
  tap(under);
  EXPECT_EQ(calls, "");
  box->hide();
  tap(under);
  EXPECT_EQ(calls, "u");

  box->show("二");
  // A reset drops the label and lets touches through again. A text shown after that has no label
  // to go to, but the box must still open.
  box->reset(400, 300);
  tap(under);
  EXPECT_EQ(calls, "uu");
  EXPECT_EQ(box->label(), nullptr);
  box->show("no label to take this");
  EXPECT_TRUE(box.isVisible());
}

TEST_F(Dialogs, SecondShowIsLostAndAnOldAutoHideEndsALaterShowing) {
  box->show("一", 2);
  box->show("二");
  EXPECT_EQ(box->label()->text(), "一");
  wait(1);
  // The 2 seconds of the first showing run on through the hide. The third text, shown at 1 s with
  // no limit of its own, is therefore gone at 2.1 s.
  box->hide();
  box->show("三");
  wait(1.1);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(Dialogs, ConfirmLeavesTheBoxOpenAndOnlyCancellingRunsTheCancelCallbackOnce) {
  box->create("?", record('y'), record('n'));
  const Point confirm = box->confirmButton()->position();
  drag(confirm, confirm, TouchPhase::Cancelled);
  EXPECT_FALSE(box->confirmButton()->isSelected());
  tap(confirm);
  EXPECT_TRUE(box.isVisible());
  box->hide();
  // On a hidden box confirm does nothing, so the single 'y' comes from the tap. The second cancel
  // below is ignored in the same way.
  box->confirm();
  EXPECT_EQ(calls, "y");

  box->show();
  tap(box->cancelButton());
  EXPECT_FALSE(box.isVisible());
  box->menuCancelCallback();
  EXPECT_EQ(calls, "yn");
}

TEST_F(Dialogs, ANewQuestionReplacesTextAndButtonsTogether) {
  box->create("leave?", record('l'));
  const Point confirm = box->confirmButton()->position();
  // The touch is split in three so that the question can change between press and release. The
  // button for the new question stands in the same place but must not take over the press.
  Input::touch(TouchPhase::Began, confirm);
  box->create("pay?", record('p'), record('n'));
  Input::touch(TouchPhase::Moved, confirm);
  Input::touch(TouchPhase::Ended, confirm);
  EXPECT_EQ(calls, "") << "the press began on the other question";
  EXPECT_EQ(box->label()->text(), "pay?");
  tap(confirm);

  // This form has a confirm button only and leaves the former cancel callback in place, which is
  // why 'n' still comes last.
  box->create1("", record('d'));
  EXPECT_EQ(box->label()->text(), "") << "a server may send an empty question";
  EXPECT_EQ(box->cancelButton(), nullptr);
  box->confirm();
  box->menuCancelCallback();
  EXPECT_EQ(calls, "pdn");
}

TEST_F(Dialogs, CallbacksMayAskAgainOrRemoveTheBox) {
  box->create("1", {}, [this] {
    // The question is replaced from inside its own cancel callback, so closing the first must not
    // also close the second.
    box->create(
        "2", [this] { box->removeFromParent(); }, record('n'));
  });
  tap(box->cancelButton());
  tap(box->cancelButton());
  EXPECT_EQ(calls, "n");

  box->show();
  tap(box->confirmButton());
  // The holder notices that the box has left the tree and gives nullptr instead of an old pointer.
  EXPECT_EQ(box.peek(), nullptr);
  tap(under);
  EXPECT_EQ(calls, "nu");
}

TEST_F(Dialogs, TipTextStaysInsideTheFrame) {
  LayerMsgBoxTip* tip = scene->addChild(LayerMsgBoxTip::create());
  // Asks for the label each time, because the reset below does away with the old one.
  const auto inside = [tip] {
    const Rect text = tip->label()->boundingBox();
    return tip->frameRect().contains({text.x, text.y}) &&
           tip->frameRect().contains({text.right(), text.top()});
  };
  EXPECT_TRUE(inside());
  tip->reset(640, 360);
  tip->addLabel({512, 288}, {488, 328}, Align::Left, kTextFont, 24, kBrownText);
  EXPECT_TRUE(inside());
}

TEST_F(Dialogs, TipBoxsHandStandsOnThePaperAboveTheText) {
  // The frame's lacquer and gold rim is 20 points deep.
  constexpr float kRim = 20;
  for (const float width : {1152.0f, 1280.0f, 1600.0f}) {
    SCOPED_TRACE(width);
    Director::get().setDesignResolution({width, 720}, ResolutionPolicy::NoBorder);
    LayerMsgBoxTip* tip = scene->addChild(LayerMsgBoxTip::create());
    // The long runs of W have no place to break and make the text both wide and high, which leaves
    // the hand little room.
    tip->show(std::string(20, 'W') + "您的账号已在别处进入本房间，这里的连接已关闭。" + std::string(60, 'W'));
    ASSERT_NE(tip->hand(), nullptr);
    const Rect hand = tip->hand()->worldBox(), frame = tip->frameRect();
    EXPECT_LE(hand.top(), frame.top() - kRim);
    EXPECT_GE(hand.y, frame.y + kRim);
    EXPECT_FALSE(hand.overlaps(tip->label()->worldBox()));
    scene->removeChild(tip);
  }
}

TEST_F(Dialogs, SmallBoxClosesBeforeItCallsBack) {
  LayerMsgBox* small = scene->addChild(LayerMsgBox::create());
  // Reads the visibility at the moment of the call, which tells the order of closing and calling
  // back.
  small->ShowMsg("?", [&] { calls += small->isVisible() ? "open" : "closed"; });
  tap(Point{535, 256});
  EXPECT_EQ(calls, "closed");
}

TEST_F(Dialogs, FullScreenDialogTakesOnlyItsButtonsTouchesAndKeepsOneTitle) {
  LayerDlgBaseCS* dialog = scene->addChild(LayerDlgBaseCS::layerWithWidthHeight("confirm0.png"));
  const MenuItem* button = dialog->addButton("close0.png", "close1.png", record('b'), {640, 360});
  // The dialog has not been shown yet, so this tap records nothing; the one after show() gives the
  // 'b'.
  tap(button);
  dialog->show();
  tap(button);
  tap(under);
  EXPECT_EQ(calls, "bu");

  dialog->ChangeTitle("Box_cancel0.png");
  // An empty name keeps the title that is there and adds no second one.
  dialog->ChangeTitle({});
  ASSERT_THAT(frames(*dialog), testing::ElementsAre("dialogCS.png", "Box_cancel0.png"));
  EXPECT_FLOAT_EQ(all<Sprite>(*dialog).back()->boundingBox().top(), dialog->frameRect().top() - 10);
}

TEST_F(Dialogs, TopModalIsTheFrontmostVisibleOne) {
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.peek(), nullptr);
  overlay->show();
  box->show();
  // The overlay was shown first, so it is depth that counts here and not the order of showing.
  EXPECT_EQ(topModal(*scene), overlay.peek());
  overlay->hide();
  EXPECT_EQ(topModal(*scene), box.peek());
  box->hide();
  EXPECT_EQ(topModal(*scene), nullptr);
}

TEST_F(Dialogs, WaitEndsInTheNextSceneOnceAnsweredAndLoaded) {
  const Ref<Scene> next = Scene::create();
  overlay->addImage("Image/result/result.plist");
  // begin() starts afresh: the sheet asked for before it is forgotten, and only the one after it
  // gets loaded.
  overlay->begin([next] { return next; });
  overlay->addImage("Image/animation/animation1.plist");
  overlay->setFinish();  // Too early to count.
  overlay->show();
  wait(1);
  tap(under);
  EXPECT_EQ(calls, "");
  EXPECT_TRUE(SpriteFrameCache::contains("plane0.png"));
  EXPECT_FALSE(SpriteFrameCache::contains("red0.png"));
  EXPECT_EQ(Director::get().runningScene(), scene.get());

  for (int file = 0; file < 5; ++file) overlay->addImage("Image/set/set.plist");
  // Only a finish after show() counts as the answer. With five files still to load, the change of
  // scene waits for them, beyond 0.03 s but not beyond 0.13 s.
  overlay->show();
  overlay->setFinish();
  wait(0.03);
  EXPECT_EQ(Director::get().runningScene(), scene.get());
  wait(0.1);
  EXPECT_EQ(Director::get().runningScene(), next.get());
}

TEST_F(Dialogs, WaitGivesUpThirtySecondsAfterTheLastShow) {
  overlay->begin(Scene::create, record('t'));
  overlay->show();
  wait(10);
  // Starts the wait anew at 10 s. The box is still up at 40.9 s and gone at 41.1 s, with the
  // timeout callback run and no change of scene.
  overlay->show();
  wait(30.9);
  EXPECT_TRUE(overlay.isVisible());
  wait(0.2);
  tap(under);
  EXPECT_EQ(calls, "tu");
  EXPECT_EQ(Director::get().runningScene(), scene.get());
}

}  // namespace
}  // namespace landlord
