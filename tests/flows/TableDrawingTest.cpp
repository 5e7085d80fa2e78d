/*
 * Opens prepared scenes by name and measures what they put on the screen. One test holds the draw
 * calls of busy table scenes under a limit. The other launches with a window of 1600 by 720 and
 * compares positions and widths of nodes with their basic figures times the widening. The nodes
 * are looked up again after each scene is opened.
 */
#include "core/Canvas.h"
#include "engine/scene/Sprite.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/cards/MyCard.h"
#include "tests/flows/Flow.h"

namespace landlord {
namespace {

TEST_F(Flow, ATableInPlayTakesAtMostThirtyDrawCalls) {
  Driver& game = launch();
  for (const char* sample : {"SceneNetGame.doubling", "SceneNetGame.leading", "SceneNetGame.shownHands",
                             "LayerAnimation.bomb", "LayerAnimation.spring", "LayerSysMsg"}) {
    ASSERT_TRUE(game.open(sample));
    game.wait(0.9);
    // The lower bound matters as well: a scene that drew nothing would keep within thirty.
    EXPECT_THAT(game.draw(), testing::AllOf(testing::Gt(0), testing::Le(30))) << sample;
  }
}

/// On a window wider than the canvas, the steps of the small cards, the marquee's width and the flight of a
/// play grow with the width.
TEST_F(Flow, FiguresOfTheWindowsWidthGrowWithIt) {
  options.size = {1600, 720};
  Driver& game = launch();
  // 1600 / 1280 = 1.25, so a step of 18 becomes 22.5 and the marquee's 737 becomes 921.25.
  constexpr float kWider = 1600.0f / 1280;
  const auto xs = [](const Node& parent) {
    std::vector<float> placed;
    for (const auto& child : parent.children())
      if (dynamic_cast<const MyCard*>(child.get())) placed.push_back(child->position().x);
    return placed;
  };

  ASSERT_TRUE(game.open("SceneNetGame.shownHands"));
  game.frame();
  const auto& layer = *game.find<LayerSmallCard>();
  const std::vector<float> hand = xs(*game.find<SmallHandCard>());
  ASSERT_GE(hand.size(), 2u);
  EXPECT_FLOAT_EQ(hand[1] - hand[0], 18 * kWider);
  const std::vector<float> bottom = xs(layer);
  ASSERT_EQ(bottom.size(), 3u);
  // Only the gap of 9 is widened, to 11.25; the card's own width enters as it is.
  EXPECT_FLOAT_EQ(bottom[1] - bottom[0], getCardSize(true).width + 9 * kWider);

  ASSERT_TRUE(game.open("LayerSysMsg"));
  game.frame();
  const Node* bar = game.findNode([](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->frameName() == "systemmsg.png";
  });
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->worldBox().width, 737 * kWider);

  ASSERT_TRUE(game.open("SceneNetGame.playing"));
  OutCardItem& row = *game.find<OutCardItem>();
  const CardList pair = [] {
    CardList cards;
    cards.AddTail({kSeven, CARDTYPE_SPADE});
    cards.AddTail({kSeven, CARDTYPE_HEART});
    return cards;
  }();
  row.show(pair, true, 1);
  // No frame passes after show(), so this is where the flight starts: half of 0.8 of a card's
  // width, less 50 * 1.25 = 62.5.
  EXPECT_FLOAT_EQ(row.children().at(0)->position().x, getCardSize(false).width * 0.8f / 2 - 50 * kWider);
}

}  // namespace
}  // namespace landlord
