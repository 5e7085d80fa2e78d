// What the account pages and the phone dialogs keep apart on windows narrower and wider than the canvas.
#include <cmath>

#include "account/LayerPersonalInformation.h"
#include "account/dialogs/NotifyFriendMsgBox.h"
#include "account/panel/LayerShopProperty.h"
#include "account/panel/RankingRows.h"
#include "core/Canvas.h"
#include "core/pay/PropertyManager.h"
#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "shop/TaoTaiDuiHuanMsgBox.h"
#include "tests/flows/Flow.h"
#include "ui/animation/HandSprite.h"

namespace landlord {
namespace {

/// The dialog frame's lacquer and gold border, and the gold edge of the user panel's paper.
constexpr float kFrameBorder = 16, kPaperEdge = 8;

// Runs every test once for each window size listed at the end, and measures boxes in window
// coordinates after the layout has been adapted to that size.
class PanelAtWidth : public Flow, public testing::WithParamInterface<Window::Pixels> {
 protected:
  // The size has to be in the options before launch(), which creates the window. The wait lets
  // opening movements finish, so that the boxes measured are the final ones.
  Driver& open(const std::string& sample) {
    options.size = GetParam();
    Driver& game = launch();
    EXPECT_TRUE(game.open(sample));
    game.wait(1);
    return game;
  }

  /// The window boxes of the shown pictures of that frame.
  std::vector<Rect> pictures(std::string_view frame) const {
    std::vector<Rect> boxes;
    // The predicate returns false for every node, so the search never stops early and visits the
    // whole tree; the matches are gathered on the side.
    driver->findNode([&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && sprite->isShown() && sprite->frameName() == frame) boxes.push_back(node.worldBox());
      return false;
    });
    // A missing picture is reported here without ending the test, so callers must cope with an
    // empty list.
    EXPECT_FALSE(boxes.empty()) << frame;
    return boxes;
  }
  Rect picture(std::string_view frame) const {
    const std::vector<Rect> boxes = pictures(frame);
    // Falls back to an empty box, because front() on an empty vector is undefined.
    return boxes.empty() ? Rect{} : boxes.front();
  }
  /// The one of them on the same line as `beside`.
  Rect pictureBeside(std::string_view frame, const Rect& beside) const {
    // Several edit boxes share one frame name, so the box is chosen by the smallest vertical
    // distance between centres. On a tie the first one found stays.
    Rect nearest;
    float distance = 1e9f;
    for (const Rect& box : pictures(frame)) {
      if (std::abs(box.centre().y - beside.centre().y) < distance) {
        nearest = box;
        distance = std::abs(box.centre().y - beside.centre().y);
      }
    }
    return nearest;
  }
  /// The right edge of the user panel's paper, which is centred at design x 603 and 0.54 of the window wide.
  static float paperRight() { return ptp(603, 0).x + winSize().width * 0.5390625f / 2; }
  // Mirrors the right edge about the paper's centre. In a window 1280 wide the paper is 690 wide,
  // so each edge lies 345 from that centre.
  static float paperLeft() { return 2 * ptp(603, 0).x - paperRight(); }
  static void expectWithinThePapersEdge(const Rect& box, std::string_view what) {
    EXPECT_TRUE(paperLeft() + kPaperEdge <= box.x && box.right() <= paperRight() - kPaperEdge)
        << what << " at " << winSize().width;
  }

  /// Boxes that do not even touch.
  static void expectApart(const Rect& a, const Rect& b, std::string_view what) {
    // Grown by one on each side, a box overlaps even a neighbour that it merely touches, so
    // touching boxes fail too.
    const Rect grown{a.x - 1, a.y - 1, a.width + 2, a.height + 2};
    EXPECT_FALSE(grown.overlaps(b)) << what << " at " << winSize().width;
  }
};

TEST_P(PanelAtWidth, ThePhoneBoxesLieOnTheirDialogsPaper) {
  Driver& game = open("TaoTaiDuiHuanMsgBox");
  const Rect frame = game.find<TaoTaiDuiHuanMsgBox>()->frameRect();
  const Rect box = picture("mm_bgelg.png");
  EXPECT_GE(box.x, frame.x + kFrameBorder);
  EXPECT_LE(box.right(), frame.right() - kFrameBorder);

  // Opened in the game already running; the fixture's own open() would launch another.
  game.open("NotifyFriendMsgBox");
  game.wait(1);
  const Rect invitation = game.find<NotifyFriendMsgBox>()->frameRect();
  const Rect input = picture("mm_bgelg.png");
  EXPECT_GE(input.x, invitation.x + kFrameBorder);
  EXPECT_LE(input.right(), invitation.right() - kFrameBorder);
  EXPECT_FLOAT_EQ(input.centre().x, invitation.centre().x - 8)
      << "the frame stands a little left of the field";
}

TEST_P(PanelAtWidth, TheMyInfoAndSafetyPagesKeepTheirBoxesApart) {
  open("LayerMyInfo");
  const Rect sex = picture("ui_txtsex.png");
  // The caption for the sex fixes the line, and the edit box on that line is the nickname's.
  const Rect nickname = pictureBeside("ui_bgedit.png", sex);
  expectApart(nickname, picture("ui_txtnickname.png"), "昵称");
  expectApart(nickname, sex, "性别");
  expectWithinThePapersEdge(picture("ui_spliter.png"), "rule");

  driver->open("LayerSafeInfo");
  driver->wait(1);
  const Rect modify = picture("ui_btnmodify0.png");
  // Checks the button against every edit box of the page, since any of them may be the one that
  // reaches it at some width.
  for (const Rect& box : pictures("ui_bgedit.png")) expectApart(modify, box, "修改密码");
  expectWithinThePapersEdge(modify, "修改密码");
  expectWithinThePapersEdge(picture("ui_spliter.png"), "rule");
}

TEST_P(PanelAtWidth, TheRankingBandSpansTheColumnsAndTheTabsStandSideBySide) {
  open("LayerRank");
  const float width = winSize().width;
  const Rect band = picture("ui_bgrank.png");
  // The band scales with the window: 597.6 at 1152, 664 at 1280 and 830 at 1600. The tolerance
  // allows for float rounding.
  EXPECT_NEAR(band.width, 664 * width / 1280, 0.01);
  for (const char* caption : {"ui_txtrank.png", "ui_nickname.png", "ui_txtpos.png", "ui_txtrgold.png"}) {
    const Rect box = picture(caption);
    EXPECT_TRUE(band.x <= box.x && box.right() <= band.right()) << caption << " at " << width;
  }
  // The columns' boxes, which hold the longest names the hall sends, do not meet.
  const auto& cells = driver->find<RankingRows>()->children();
  // The loop below relies on the cells lying row by row. It skips the first cell of each row,
  // whose predecessor is the last cell of the row above and no neighbour.
  ASSERT_EQ(cells.size(), 10 * RankingRows::kColumns);
  for (size_t cell = 1; cell < cells.size(); ++cell)
    if (cell % RankingRows::kColumns != 0)
      expectApart(cells[cell - 1]->worldBox(), cells[cell]->worldBox(), "columns");
  const Rect overall = picture("ui_tabranka0.png");
  const Rect area = picture("ui_tabrankm0.png");
  // The tabs are meant to touch, so equal edges are demanded here where other boxes must keep a
  // gap.
  EXPECT_FLOAT_EQ(area.x, overall.right());
  EXPECT_FLOAT_EQ(area.centre().y, overall.centre().y);
}

TEST_P(PanelAtWidth, ThreePropsFitSideBySideInTheList) {
  // Added before the page opens, so that the list is built with a third prop beside the two it
  // already has.
  PropertyManager::getPropertyManager()->add({.id = 99, .name = "话费券", .picture = "huafeiquan.png"});
  Driver& game = open("LayerShopProperty");
  const auto& cards = game.find<LayerShopPropertyItems>()->children();
  ASSERT_EQ(cards.size(), 3u);
  for (size_t index = 0; index < cards.size(); ++index) {
    // Both of its side edges are in the list's view, not cut away.
    const Rect card = cards[index]->worldBox();
    // Points one unit inside each side edge must be hit. A card can have a correct box and still
    // be cut off by the list's view, which the box alone would not show.
    for (const float x : {card.x + 1, card.right() - 1})
      EXPECT_TRUE(cards[index]->hitTest({x, card.centre().y})) << index << " at " << winSize().width;
    if (index > 0) expectApart(cards[index - 1]->worldBox(), card, "cards");
  }
}

TEST_P(PanelAtWidth, TheHandBesideTheChoosersRightArrowStaysInTheWindow) {
  Driver& game = open("LayerPersonalInformation");
  // Enter opens the head chooser and Right moves the hand to its right arrow, where it stands
  // nearest to the window's edge.
  game.key(Key::Enter);
  game.key(Key::Right);
  const Rect hand = game.find<HandSprite>()->worldBox();
  EXPECT_GE(hand.x, 0);
  EXPECT_LE(hand.right(), winSize().width);
  EXPECT_GT(hand.centre().x, picture("mm_btnarr.png").centre().x) << "right of the arrow";
}

// One window narrower than the 1280 canvas, one equal to it and one wider, all of the same height,
// so only the width changes between runs.
INSTANTIATE_TEST_SUITE_P(Canvases, PanelAtWidth,
                         testing::Values(Window::Pixels{1152, 720}, Window::Pixels{1280, 720},
                                         Window::Pixels{1600, 720}));

}  // namespace
}  // namespace landlord
