/*
 * Drives the controls by touch, either through their handlers directly or through the stage with
 * taps and drags, and compares values, pictures and positions with what is expected. Callbacks
 * made by `record` add their letter to `calls`, so one string tells which of them ran, how often
 * and in what order. Sliding content needs a wait before its resting place can be read.
 */
#include "core/rooms/RoomManager.h"
#include "tests/support/LogWatch.h"
#include "tests/ui/Stage.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/ImageButton.h"
#include "ui/controls/MenuItemScaleBig.h"
#include "ui/controls/PagedScrollLayer.h"
#include "ui/controls/PriorityMenu.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollItems.h"
#include "ui/controls/SelectSprite.h"
#include "ui/controls/TableLayer.h"

namespace landlord {
namespace {

using Controls = Stage;

// Feeds one touch to the node's own handlers, past any dispatching. The point of the moment comes
// first in each Touch, while the other two stay at `from`. The path must not be empty, because its
// last point is also where the touch ends.
void slide(TouchNode& node, Point from, std::initializer_list<Point> path) {
  node.ccTouchBegan({from, from, from});
  for (const Point to : path) node.ccTouchMoved({to, from, from});
  node.ccTouchEnded({*std::rbegin(path), from, from});
}

TEST_F(Controls, ImageButtonFiresOnlyForAPressThatNeverLeftIt) {
  const Point inside{300, 300}, outside{600, 600};
  ImageButton& button = *scene->addChild(ImageButton::create("confirm0.png", "", record('b')), inside);
  // Coming back does not mend a press that has left the button, and the next touch shows that
  // sliding in from outside does not start one.
  slide(button, inside, {outside, inside});
  slide(button, outside, {inside});
  EXPECT_EQ(calls, "");
  slide(button, inside, {inside});
  EXPECT_EQ(calls, "b");
}

TEST_F(Controls, ImageButtonStaysPressedWhenATouchOverItIsTakenAway) {
  const Point inside{300, 300}, outside{600, 600};
  ImageButton& button = *scene->addChild(ImageButton::create("confirm0.png", "", record('b')), inside);
  const auto cancel = [&](Point from, Point at) {
    button.ccTouchBegan({from, from, from});
    button.ccTouchCancelled({at, from, from});
  };

  // No move comes between start and cancel, so the point of the cancel alone decides whether the
  // button stays pressed.
  cancel(inside, outside);
  EXPECT_FALSE(button.isPressed());
  cancel(inside, inside);
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(calls, "");
  slide(button, outside, {outside});
  EXPECT_EQ(calls, "") << "a touch off the button releases it";
  // The button is left pressed on purpose: a full press after it must still fire, and only once.
  cancel(inside, inside);
  slide(button, inside, {inside});
  EXPECT_EQ(calls, "b");
  EXPECT_FALSE(button.isPressed());
}

TEST_F(Controls, PriorityMenuPrefersTheFrontItemAndObeysItsArea) {
  PriorityMenu* menu = scene->addChild(PriorityMenu::create());
  // Returns the item, so that a case can disable it in the same statement.
  const auto add = [&](char letter, Point at, int depth) {
    return menu->addChild(MenuItemScaleBig::create(Sprite::create("confirm0.png"), record(letter)), at,
                          depth);
  };
  const Point low{640, 144}, high{640, 540};
  add('a', low, 0);
  // `b` and `c` share place and depth, and the one added first wins. `d` lies in front of both but
  // is disabled, so it is passed over and does not block the touch.
  add('b', low, 1);
  add('c', low, 1);
  add('d', low, 2)->setEnabled(false);
  add('h', high, 0);

  tap(low);
  menu->setEnabled(false);  // Only the items' flags count.
  tap(high);
  // The narrow area still takes in the low point at y 144 but not the high one at 540. The last
  // tap therefore adds nothing, and the four taps give b, h, b.
  menu->setArea(PriorityMenu::AreaType::Narrow);
  tap(low);
  tap(high);
  EXPECT_EQ(calls, "bhb");
}

// Remembers how the last touch ended for it. The word stays until the next one, so a test that
// expects silence has to clear it first.
struct Card : TouchNode {
  void ccTouchEnded(const Touch&) override { heard = "tap"; }
  void ccTouchCancelled(const Touch&) override { heard = "cancel"; }
  std::string heard;
};

/// A paged list of `count` items, `columns` × `rows` a page, 600 wide from x 340, shown on its first page.
PagedScrollLayer* showPages(Node& scene, ScrollItems*& grid, int count, int columns, int rows) {
  PagedScrollLayer* pager = scene.addChild(PagedScrollLayer::create());
  grid = pager->addChild(ScrollItems::create());
  // The data must be set before the page total is asked for: 7 items at 3 × 2 a page make 2 pages.
  grid->setData(count, columns, rows);
  pager->setScrollNode(grid);
  pager->SetScissorParam({340, 100, 600, 400});
  pager->setTotalPage(grid->getTotalPage());
  pager->setPage(0);
  pager->hide();
  pager->show(-130);
  return pager;
}

TEST_F(Controls, PagesTurnOnLongDragsAndShortOnesAreTaps) {
  ScrollItems* grid = nullptr;
  PagedScrollLayer* pager = showPages(*scene, grid, 7, 3, 2);
  Card* card = grid->addChild(make<Card>(), 0, 3);  // The other tags have no item.

  struct Case {
    float distance;
    int page;
    const char* heard;
  };
  // The cases build on one another, as each starts on the page where the last one ended. A drag of
  // 29 is still a tap and one of 40 is not, yet 40 slides back and only 41 turns the page. At
  // either end a long drag finds no further page.
  for (const auto& [distance, page, heard] : {Case{100, 0, "cancel"},
                                              {-20, 0, "tap"},
                                              {-40, 0, "cancel"},
                                              {-41, 1, "cancel"},
                                              {-100, 1, "cancel"},
                                              {29, 1, "tap"}}) {
    SCOPED_TRACE(distance);
    drag({640, 300}, {640 + distance, 300});
    // Sent at once, while the slide is running. Taken, its 260 points to the right would turn page
    // 1 back to page 0.
    drag({640, 300}, {900, 300});  // Refused: the content still slides.
    wait(0.6);
    EXPECT_EQ(card->heard, heard);
    EXPECT_NEAR(grid->position().x, 340 - 600 * page, 0.01);
  }
  // Long enough to turn a page, but it starts at x 100, left of the window that begins at 340. The
  // second marker keeps the focus.
  drag({100, 300}, {300, 300});
  EXPECT_THAT(frames(*pager), testing::ElementsAre("pageselect.png", "pageselectfocus.png"));
}

TEST_F(Controls, PagesLeaveATouchThatIsTakenAwayWhereItWasAndLogTheirMoves) {
  ScrollItems* grid = nullptr;
  showPages(*scene, grid, 2, 1, 1);
  Card* card = grid->addChild(make<Card>(), 0, 0);
  const LogWatch log;

  // The content has followed the finger by 100 points, from 340 to 240, and stays there when the
  // touch is cancelled. The card hears neither a tap nor a cancel.
  drag({640, 300}, {540, 300}, TouchPhase::Cancelled);
  wait(0.6);
  EXPECT_NEAR(grid->position().x, 240, 0.01) << "no slide back";
  EXPECT_EQ(card->heard, "");
  EXPECT_THAT(log.text, testing::HasSubstr("PagedScrollLayer::ccTouchMoved x = 540"));

  drag({640, 300}, {639, 300});
  EXPECT_EQ(card->heard, "tap") << "the next touch is taken";
  // Cleared because the following drag must leave no word: it arrives while the content is sliding
  // back to 340.
  card->heard.clear();
  drag({640, 300}, {639, 300});
  EXPECT_EQ(card->heard, "");
  EXPECT_THAT(log.text, testing::HasSubstr("PagedScrollLayer::ccTouchBegan moving, touch refused"));
  wait(0.6);
  EXPECT_NEAR(grid->position().x, 340, 0.01);
}

TEST_F(Controls, GridLeavesEqualGaps) {
  ScrollItems grid;
  EXPECT_EQ(grid.getTotalPage(), 0);
  grid.setScissorArea({0, 100, 600, 400});
  grid.setData(6, 3, 2);
  EXPECT_EQ(grid.getTotalPage(), 1);
  Node item;
  item.setContentSize({180, 150});
  // Item 4 is the second in the second row. Across, 600 less three items of 180 leaves four gaps
  // of 15, so x is 15 + 180 + 15 = 210. Down, 400 less two items of 150 leaves three gaps of 33.3;
  // two gaps and one item below the top at 500 give 283.3.
  grid.setPos(item, 4);
  EXPECT_FLOAT_EQ(item.position().x, 210);
  EXPECT_FLOAT_EQ(item.position().y, 500 - 200.0f / 3 - 150);
  // Item 7 has the same column on the second page, one window width further: 600 + 210.
  grid.setPos(item, 7);
  EXPECT_FLOAT_EQ(item.position().x, 810);
}

TEST_F(Controls, TextFieldCountsCharactersMasksAndShowsItsEnd) {
  auto* name =
      scene->addChild(BoundedTextField::textFieldWithMyPlaceHolder("请输入您的昵称", "Arial", 20, 5, 65));
  name->attachWithIME();
  Input::insertText("一二三四");
  // Only the first character still fits the limit of five. The line break ends the input, and what
  // follows it is dropped.
  Input::insertText("五六\n七");
  EXPECT_EQ(name->getString(), "一二三四五");
  // At size 20 three of these characters fit into 65 points and a fourth would not, so the end of
  // the text is what shows.
  EXPECT_EQ(name->text(), "三四五");
  EXPECT_FALSE(name->isAttached());
  name->setString("");
  EXPECT_EQ(name->text(), "请输入您的昵称");

  const auto password = BoundedTextField::textFieldWithMyPlaceHolder("", "Arial", 20, 15, 200, true);
  // The mask has one star for a character, not for a byte: these three characters take seven bytes
  // in UTF-8.
  password->insertText("密码a");
  EXPECT_EQ(password->text(), "***");
}

TEST_F(Controls, SliderFollowsItsKnobWithinTheTrack) {
  ProgressBar& bar = *scene->addChild(
      ProgressBar::create("set_slideback.png", "set_redslide", "set_blue", 50), Point{300, 200});
  const float travel = bar.contentSize().width - 10;
  // Grips the knob where it stands now, so each move starts from the result of the one before.
  const auto moveKnob = [&](float by) {
    const Point knob = bar.getBindingRect().centre();
    slide(bar, knob, {knob + Point{by, 0}});
    return bar.getValue();
  };
  // The touch lands on the track away from the knob and must not pull it there.
  slide(bar, {310, 210}, {{400, 210}});
  EXPECT_EQ(bar.getValue(), 50);
  // A quarter of the travel is 25 on the scale, 50 + 25 = 75. The next two moves overshoot and
  // stop at the ends.
  EXPECT_EQ(moveKnob(travel / 4), 75);
  EXPECT_EQ(moveKnob(travel), 100);
  EXPECT_EQ(moveKnob(-2 * travel), 0);

  const Point knob = bar.getBindingRect().centre();
  bar.ccTouchBegan({knob, knob, knob});
  bar.ccTouchMoved({knob + Point{travel / 2, 0}, knob, knob});
  // The cancel reports the starting point, so a slider that went by it would fall back to 0.
  bar.ccTouchCancelled({knob, knob, knob});
  EXPECT_EQ(bar.getValue(), 50) << "a drag taken away keeps what it reached";
}

TEST_F(Controls, SliderTakesItsValueFromTheKnobWhenLetGo) {
  ProgressBar& bar = *scene->addChild(
      ProgressBar::create("set_slideback.png", "set_redslide", "set_blue", 50), Point{300, 200});
  const auto pressAndLetGo = [&] {
    const Point knob = bar.getBindingRect().centre();
    bar.ccTouchBegan({knob, knob, knob});
    bar.ccTouchEnded({knob, knob, knob});
    return bar.getValue();
  };
  // Changes the value and leaves the knob alone; letting go then reads the value back from the
  // knob.
  bar.setValue(80);
  EXPECT_EQ(pressAndLetGo(), 50) << "the knob still stands at 50";

  int lost = 0;
  for (int value = 0; value <= 100; ++value) {
    // Moves the knob as well. Reading it back may lose one, but must never gain one or lose more.
    bar.setByValue(value);
    const int after = pressAndLetGo();
    EXPECT_TRUE(after == value || after == value - 1) << value;
    lost += after < value;
  }
  EXPECT_GT(lost, 0) << "the division is truncated, with nothing added to make up for it";
}

TEST_F(Controls, ATouchOnAKnobThatIsStillHeldPutsItDown) {
  ProgressBar& bar = *scene->addChild(
      ProgressBar::create("set_slideback.png", "set_redslide", "set_blue", 50), Point{300, 200});
  const Point knob = bar.getBindingRect().centre();
  bar.ccTouchBegan({knob, knob, knob});  // A touch whose end never came.
  // The second touch lets the knob go, so the move of 40 points after it finds nothing to drag.
  bar.ccTouchBegan({knob, knob, knob});
  bar.ccTouchMoved({knob + Point{40, 0}, knob, knob});
  bar.ccTouchEnded({knob + Point{40, 0}, knob, knob});
  EXPECT_EQ(bar.getValue(), 50);
  EXPECT_EQ(bar.getBindingRect().centre(), knob);
}

TEST_F(Controls, CheckBoxStartsUntickedAndOnlySelectingByStateShowsIt) {
  const auto box = SelectSprite::selectWithFrameName("set_checkbox0.png", "set_checkbox1.png");
  EXPECT_FALSE(box->isSelect());
  box->switchState();
  EXPECT_TRUE(box->isSelect());
  box->switchState();
  EXPECT_FALSE(box->isSelect());

  box->setVisible(false);
  box->setState(SelectState::Unselected);
  EXPECT_FALSE(box->isVisible());
  // A state with no name. The enum class has a fixed underlying type, so the cast is well defined,
  // and the box must treat it as not selected and stay hidden.
  box->setState(static_cast<SelectState>(2));
  EXPECT_FALSE(box->isSelect() || box->isVisible());
  box->setState(SelectState::Selected);
  EXPECT_TRUE(box->isSelect() && box->isVisible());
}

TEST_F(Controls, TabsSwitchPagesAndTheStationArea) {
  TableLayer* tabs =
      scene->addChild(TableLayer::create(600, 300, {640, 300}), 0, TableLayer::kTagStationTabs);
  const Ref<Layer> first = Layer::create(), second = Layer::create();
  tabs->addPage("confirm", first);
  tabs->addPage("cancel", second);
  tap(Point{700, 470});
  // Pages are numbered from 1. Choosing the same page again must keep it open.
  tabs->switchPage(2);
  EXPECT_TRUE(!first->isVisible() && second->isVisible());
  EXPECT_EQ(RoomManager::getRoomManager()->area, enStationArea::Laizi);

  tabs->setIsEnable(false);
  // Disabling hides both pages and deafens the tabs: once enabled again, the second page is back
  // in spite of this tap.
  tap(Point{580, 470});
  EXPECT_TRUE(!first->isVisible() && !second->isVisible());
  tabs->setIsEnable(true);
  EXPECT_TRUE(!first->isVisible() && second->isVisible());
}

}  // namespace
}  // namespace landlord
