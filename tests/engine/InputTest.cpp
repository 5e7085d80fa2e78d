/*
 * Sends keys, touches and typed text through Input and checks who receives them and in what order.
 * Listeners and callbacks append to the events list of the stage, which the tests compare; a test
 * with several rounds empties it with std::exchange between them. Input is delivered during the
 * call itself, so play() is needed only where a scroll view has to move.
 */
#include "engine/scene/Layout.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "tests/engine/Stage.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records its name for the Enter key and for the end of a touch. It keeps a reference to the list,
// so the list must outlive it.
class Listener : public Layer {
 public:
  Listener(std::string name, std::vector<std::string>& events) : _name(std::move(name)), _events(events) {}
  void keyEnterClicked() override {
    _events.push_back(_name);
    // Runs after the name is recorded and before the key is consumed, so a test can change the
    // scene in the middle of a key's delivery.
    if (onEnterKey) onEnterKey();
    if (consumes) consumeKey();
  }
  // Claims the touch, without which its end would not be reported here.
  bool ccTouchBegan(const Touch&) override { return true; }
  void ccTouchEnded(const Touch&) override { _events.push_back(_name); }

  Callback onEnterKey;
  bool consumes = false;

 private:
  std::string _name;
  std::vector<std::string>& _events;
};

class InputTest : public Stage {
 protected:
  Listener* listener(const std::string& name) { return scene->addChild(make<Listener>(name, events)); }

  MenuItem* button(Node& parent, Point at) {
    MenuItem* item =
        parent.addChild(Menu::create())->addChild(make<MenuItem>([this] { events.push_back("fired"); }), at);
    item->setContentSize({100, 100});
    return item;
  }

  // Jumps to the end in a single move, with no frame run in between.
  static void drag(Point from, Point to) {
    Input::touch(TouchPhase::Began, from);
    Input::touch(TouchPhase::Moved, to);
    Input::touch(TouchPhase::Ended, to);
  }
};

TEST_F(InputTest, KeysGoInTheOrderOfEnablingUntilConsumed) {
  Listener* late = listener("late");
  Listener* second = listener("second");
  Listener* first = listener("first");
  // The order of enabling is the reverse of the order of adding, so the result shows which of them
  // counts. Being hidden does not stop a layer from getting keys.
  first->setKeysEnabled(true);
  second->setKeysEnabled(true);
  second->setVisible(false);
  // A listener enabled while a key is being delivered gets only the next key.
  first->onEnterKey = [&] { late->setKeysEnabled(true); };
  Input::key(Key::Enter);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("first", "second"));

  // A listener removed during delivery, before its turn, no longer gets that key.
  first->onEnterKey = [&] { second->removeFromParent(); };
  Input::key(Key::Enter);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("first", "late"));

  first->onEnterKey = nullptr;
  first->consumes = true;
  Input::key(Key::Enter);
  EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(InputTest, TouchesGoByPriorityThenNewestUntilSwallowed) {
  listener("below")->registerTouches(1, false);
  listener("swallows")->registerTouches(0, true);
  listener("newest")->registerTouches(0, false);
  Listener* top = listener("top");
  top->registerTouches(-1, false);
  // Registering twice must not deliver the touch twice.
  top->registerTouches(-1, false);
  Listener* gone = listener("gone");
  gone->registerTouches(-2, true);
  // Leaving the scene drops the registration and entering again does not restore it. Otherwise
  // this layer, first in line and swallowing, would be the only one in the list.
  gone->exit();
  gone->enter();
  tap({});
  EXPECT_THAT(events, ElementsAre("top", "newest", "swallows"));
}

TEST_F(InputTest, MenusFireOnlyOnReleaseInsideAUsableItem) {
  Node* holder = scene->addChild(Node::create());
  MenuItem* item = button(*holder, {100, 100});
  // Pressed inside but released outside, so nothing fires. The drag of 40 further down stays
  // inside the item and does fire.
  drag({100, 100}, {300, 100});
  item->setEnabled(false);
  tap({100, 100});
  item->setEnabled(true);
  // The item itself stays visible; a hidden ancestor is enough to make it unusable.
  holder->setVisible(false);
  tap({100, 100});
  EXPECT_THAT(events, IsEmpty());
  holder->setVisible(true);
  drag({100, 100}, {140, 100});
  EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(InputTest, AScrollViewClipsHitsAndADragIsNoTap) {
  ScrollView* view = scene->addChild(ScrollView::create({400, 200}, 2), Point{100, 100});
  view->onSwipe = [&](int page) { events.push_back("page " + std::to_string(page)); };
  button(*view->container(), {200, 100});
  button(*view->container(), {600, 100});
  // The view covers x 100 to 500. The second button lies at 100 + 600 = 700, so it is clipped away
  // and must not react.
  tap({700, 200});
  // Thirty points stay within the button but already count as a drag, so it does not fire; they
  // are too few to turn the page.
  drag({300, 200}, {270, 200});
  play(1);
  EXPECT_THAT(events, IsEmpty());
  drag({300, 200}, {150, 200});
  play(1);
  EXPECT_EQ(view->contentOffset().x, -400);
  // Page 1 shifts the container by -400, which brings the second button from 700 to 300.
  tap({300, 200});
  EXPECT_THAT(events, ElementsAre("page 1", "fired"));
  view->scrollToPage(0, 0.2f);
  EXPECT_EQ(view->contentOffset().x, -400) << "starts in the next frame";
}

TEST_F(InputTest, AnAttachedFieldTakesTextWhileKeysStillArrive) {
  listener("key")->setKeysEnabled(true);
  TextField* field = scene->addChild(TextField::create("名字", "Arial", 20));
  field->attachWithIME();
  Input::insertText("a地主");
  // Removes the whole character 主, not just the last of its bytes.
  Input::deleteBackward();
  Input::key(Key::Enter);
  // The newline ends the entry: b is taken, c is dropped, and the field is detached, so the d that
  // follows goes nowhere.
  Input::insertText("b\nc");
  Input::insertText("d");
  EXPECT_EQ(field->getString(), "a地b");
  EXPECT_THAT(events, ElementsAre("key"));
  field->attachWithIME();
  // A removed field must detach itself, or Input would go on pointing to it.
  field->removeFromParent();
  EXPECT_EQ(Input::attachedField(), nullptr);
}

TEST_F(InputTest, TheMessageBoxTakesTheKeyThatClosesIt) {
  listener("key")->setKeysEnabled(true);
  director.showMessageBox("title", "text");
  Input::key(Key::Enter);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(director.messageBox(), nullptr);
}

TEST_F(InputTest, ALayoutPlacesItsWidgetsAndStandsInForMissingOnes) {
  loadSheet();
  director.setDesignResolution({640, 720}, ResolutionPolicy::ShowAll);
  // Heights count downwards and children move with the image, so the field 100 below it is tapped
  // at y 500 and the button 10 below at 590. The size is text instead of a number, and the field
  // must be made all the same.
  write("page.json", R"({"children": [{"type": "image", "frame": "both.png", "at": [200, 120], "children": [
    {"type": "button", "name": "go", "normal": "f0.png", "at": [50, 10]},
    {"type": "field", "name": "name", "box": [100, 30], "at": [0, 100], "size": "wrong"}]}]})");
  Layout* layout = scene->addChild(Layout::create("page.json"));
  layout->widget<MenuItem>("go").setCallback([&] { events.push_back("go"); });
  tap({100, 500});
  EXPECT_TRUE(layout->widget<TextField>("name").isAttached());
  // A tap elsewhere also takes the keyboard from the field.
  tap({150, 590});
  EXPECT_THAT(events, ElementsAre("go"));
  EXPECT_EQ(Input::attachedField(), nullptr);

  layout->widget<Label>("absent").setString("harmless");
  Layout::create("absent.json");
  EXPECT_THAT(Assets::missing(), ElementsAre("page.json: absent", "absent.json"));
}

}  // namespace
}  // namespace landlord
