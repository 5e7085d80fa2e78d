/*
 * Drives the card layers of a table screen through a sample table, then looks at the resulting
 * nodes: which pictures they hold, where these lie and when they go. Hands, plays and passes are
 * sent as game states, so a layer is mostly checked through the controller; some tests call a
 * layer directly with input that play would rarely give. Effects and deals depend on elapsed time,
 * so each wait is chosen to fall before or after a certain step.
 */
#include "TableLayerTest.h"
#include "core/Canvas.h"
#include "core/host/Host.h"
#include "core/store/SetConfig.h"
#include "engine/Assets.h"
#include "engine/scene/Menu.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerFaPai.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/notices/LayerTimer.h"
#include "table/layers/seats/LayerMark.h"

namespace landlord {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CardLayersTest = TableLayerTest;

TEST_F(CardLayersTest, EveryCardHasItsTwoPicturesAndNothingElseHasAny) {
  EXPECT_EQ(MyCard::GetCardImageByIndex({kAce, CARDTYPE_SPADE}), "heitao1.png");
  EXPECT_EQ(MyCard::GetSmallCardImageByIndex({kKing, CARDTYPE_CLUB}), "smallmeihua13.png");
  // Both loops go one past the last value and start at 0, so cards that don't exist are tried as
  // well.
  for (int value = 0; value <= kBigJoker + 1; ++value)
    for (int color = 0; color <= CARDTYPE_GUID + 1; ++color) {
      const SSlandlordCard card(value, color);
      // A joker has its picture whatever its colour, while other values need one of the four
      // suits.
      const bool hasColor = value >= kSmallJoker || (color >= CARDTYPE_DIAMOND && color <= CARDTYPE_SPADE);
      for (const bool small : {false, true})
        EXPECT_THAT(frames(MyCard::MyCardWithFrameName(card, small).get()),
                    SizeIs(card.IsValid() && hasColor && !card.IsWild()))
            << value << " of " << color;
    }
  // Comes last, when the loop has asked for the pictures of all cards.
  EXPECT_THAT(Assets::missing(), IsEmpty());
}

TEST_F(CardLayersTest, AWildCardShowsItsOwnFaceAndIsMarkedOnlyAfterTheBidding) {
  table.setHand(kMe, "4*");
  // The colour makes it wild and the value is what it stands for. Its card still shows the 4 that
  // is wild in this hand, whereas the name lookup at the end goes by the value and gives the 9.
  const SSlandlordCard asNine(kNine, CARDTYPE_GUID);
  table.enter(enGame_Rob, kLeft);
  EXPECT_THAT(frames(MyCard::MyCardWithFrameName(asNine, false).get()), ElementsAre("heitao4.png"));
  table.startPlay(kLeft);
  EXPECT_THAT(frames(MyCard::MyCardWithFrameName(asNine, false).get()),
              ElementsAre("heitao4.png", "card_laizi.png"));
  EXPECT_EQ(MyCard::GetCardImageByIndex(asNine), "heitao9.png");
}

TEST_F(CardLayersTest, WithTheRightHandOpenItsPassAndClockMissALongLeftRowTheHandAndTheTips) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    SampleTable sample = tableOfWidth(width);
    // Open hands take up room beside the seats, which makes this the tightest layout.
    for (wire::SnapshotSeat& seat : sample.snapshot.seats) seat.bMingPai = 1;
    sample.setHand(kMe, "X33445566778899TT");
    sample.setHand(kLeft, "x445566778899TTJJ");
    sample.startPlay(kMe);
    // Sixteen cards go out on each side. That leaves the own hand with a lone joker, which can't
    // beat eight pairs, so the tip appears.
    sample.play(kMe, "33445566778899TT");
    sample.pass(kRight);
    sample.play(kLeft, "445566778899TTJJ");
    SceneNetGame& game = sample.screen();
    wait(0.5f);  // The left row has flown in.
    const LayerOutCards& played = *game.getLayerOutCards();
    const Rect leftRow = drawnBox(played.childByTag(kLeft));
    ASSERT_GT(leftRow.right(), 0.75f * width) << "a row of 16 reaches the right seat's place";
    Rect rightHand;
    for (const auto& child : game.getLayerSmallCard()->children())
      if (dynamic_cast<const SmallHandCard*>(child.get())) rightHand = drawnBox(child.get());
    // The own turn's tip that nothing beats the left row.
    Rect tip;
    for (const auto& child : game.getLayerMark()->children())
      if (const auto* picture = dynamic_cast<const Sprite*>(child.get());
          picture && picture->frameName() == "Tips_no_card_out.png")
        tip = drawnBox(picture);
    // An empty box overlaps nothing, so without this check a missing picture would let the
    // comparisons below pass.
    ASSERT_GT(tip.width, 0);

    // Must be measured before the own pass, because that gives the right seat the turn and removes
    // its marker. The clock reaches that seat only afterwards.
    const Rect marker = drawnBox(played.childByTag(kRight));
    ASSERT_GT(marker.width, 0);
    sample.pass(kMe);
    const Rect clock = drawnBox(game.getLayerTimer()->children().at(0).get());
    for (const Rect& mine : {marker, clock}) {
      EXPECT_FALSE(mine.overlaps(leftRow));
      EXPECT_FALSE(mine.overlaps(rightHand));
      EXPECT_FALSE(mine.overlaps(tip));
    }
    // The own row is still on the table now, since it goes only when the own turn comes again.
    EXPECT_FALSE(clock.overlaps(drawnBox(played.childByTag(kMe))));
  }
}

TEST_F(CardLayersTest, EachSeatShowsItsPlayOrPassUntilItsTurn) {
  LayerOutCards* played = screen.getLayerOutCards();
  table.startPlay(kMe);
  table.play(kMe, "55");
  table.pass(kRight);
  EXPECT_THAT(frames(played->childByTag(kMe)), SizeIs(2));
  EXPECT_THAT(frames(played->childByTag(kRight)), ElementsAre("unout_text.png"));
  // After the left seat the turn is back at the own one, which clears the own 55. The own pass
  // then clears the right seat's marker in the same way.
  table.play(kLeft, "77");
  EXPECT_EQ(played->childByTag(kMe), nullptr);
  table.pass(kMe);
  EXPECT_EQ(played->childByTag(kRight), nullptr);

  played->SetOutCard(true);
  table.pass(kRight);
  EXPECT_EQ(played->childByTag(kRight), nullptr) << "the redraw after the own play is skipped";

  played->SetOutCard(true);
  // Cancels the skip that was just asked for. Left pending, it would swallow the redraw below and
  // the pass would stay hidden.
  played->InitForReady();
  played->SetOutCard(false);
  EXPECT_THAT(frames(played), Contains("unout_text.png")) << "but not in the next hand";
}

TEST_F(CardLayersTest, SideRowsShrinkOnlyAsFarAsTheyWouldOverlap) {
  struct Case {
    const char* right;
    const char* left;
    bool openHands;
    bool shrinks;
  };
  // Four cards against ten fit on either side, but eleven against eleven don't. With open hands,
  // eight against eight are already too many.
  for (const Case& c :
       {Case{"7777", "3456789TJQ", false, false}, Case{"3456789TJQ", "7777", false, false},
        Case{"3456789TJQK", "456789TJQKA", false, true}, Case{"3456789T", "56789TJQ", true, true}}) {
    SampleTable sample;
    for (wire::SnapshotSeat& seat : sample.snapshot.seats) seat.bMingPai = c.openHands;
    sample.startPlay(kRight);
    sample.play(kRight, c.right);
    sample.play(kLeft, c.left);
    const LayerOutCards* played = sample.screen().getLayerOutCards();
    const Node& left = *played->childByTag(kLeft);
    const Node& right = *played->childByTag(kRight);
    SCOPED_TRACE(testing::Message() << c.left << " against " << c.right);
    // Both rows share one scale, even when only one of them is long.
    EXPECT_EQ(left.scaleX(), right.scaleX());
    if (c.shrinks) {
      EXPECT_LT(left.scaleX(), 1);
      EXPECT_NEAR(left.boundingBox().right(), right.boundingBox().x, 0.01f) << "they just meet";
    } else {
      EXPECT_EQ(left.scaleX(), 1);
    }
  }
}

TEST_F(CardLayersTest, SmallCardsWithstandWhatAServerMaySend) {
  LayerSmallCard* small = screen.getLayerSmallCard();
  // The bottom cards end at the first empty card, so the 4 behind it isn't shown.
  small->setDiPai({{kThree, CARDTYPE_CLUB}, {}, {kFour, CARDTYPE_CLUB}});
  EXPECT_THAT(frames(small), ElementsAre("smallmeihua3.png"));
  // Of five bottom cards three are drawn, and the calls for the own seat or no seat add nothing to
  // them.
  small->setDiPai(SampleTable::cards("34567"));
  for (const int chair : {kMe, kNoChair}) small->showPai(chair, SampleTable::cards("99"));
  EXPECT_THAT(frames(small), SizeIs(3));

  small->hideDiPai();
  small->showPai(kLeft, SampleTable::cards("987654"));
  // In an open hand an empty card is skipped instead: six cards on the left and the 2 on the right
  // make seven.
  small->showPai(kRight, {{}, {kTwo, CARDTYPE_HEART}});
  EXPECT_THAT(frames(small), SizeIs(7));
  // Index 0 is the left hand, so the right one stays.
  small->hideSmallHandCard(0);
  EXPECT_THAT(frames(small), ElementsAre("smallhongtao2.png"));
}

TEST_F(CardLayersTest, TheChooserKeepsTwentyCardsInItsFrameAndPlaysTheTouchedReading) {
  LayerMsgBoxChooseLaizi* chooser = screen.getLayerMsgBoxChooseLaizi();
  const CardList twenty = SampleTable::cards("888777666555444KQJT9");
  const Size small = getCardSize(true);
  // Looks at two opposite corners of each card. The width must stay that of a normal small card,
  // so a long reading has to fit by overlapping its cards and not by shrinking them.
  const auto expectCardsInFrame = [&] {
    for (const auto& card : chooser->button(1)->children().back()->children()) {
      const Rect face = card->worldBox();
      EXPECT_TRUE(chooser->frameRect().contains({face.x, face.y}));
      EXPECT_TRUE(chooser->frameRect().contains({face.right(), face.top()}));
      EXPECT_FLOAT_EQ(face.width, small.width);
    }
  };
  const auto ask = [chooser](const CardList& reading) {
    chooser->setCardCount(reading.GetCount());
    chooser->chooseCards = {reading, reading};
    chooser->ShowChoose(PaiXing_General);
  };
  ask(twenty);
  expectCardsInFrame();
  EXPECT_THAT(texts(chooser), Each(IsEmpty()));
  // Asked again in the same chooser, a short reading must not inherit the layout of the twenty
  // cards.
  const CardList two = SampleTable::cards("88");
  ask(two);
  expectCardsInFrame();
  EXPECT_EQ(chooser->button(0)->position(), ptp(480, 300));
  EXPECT_EQ(chooser->button(1)->position(), ptp(480, 360));

  // The wild K completes 6789 as a 5 or as a 10. Button 0 offers the low reading and button 1 the
  // high one, so touching the latter must put a 10 at the head of the play.
  table.setHand(kMe, "K*9876");
  table.startPlay(kMe);
  view.m_lstReadyOutCards = SampleTable::cards("K*9876");
  view.OnBtnOutcard();
  EXPECT_THAT(frames(chooser->button(0)), Contains("smallheitao5.png"));
  EXPECT_THAT(frames(chooser->button(1)), Contains("smallheitao10.png"));
  tap(chooser->button(1)->worldBox().centre());
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(view.player(kMe).sLastOut.HeadValue(), kTen);
}

TEST_F(CardLayersTest, TheDealGrowsTheHandAndAResetCancelsIt) {
  table.snapshot.nGameState = enGame_Bid;
  table.send();
  // The reset below has to hit the deal while it is running.
  wait(1);
  screen.reset(false, true, true, true);
  // Longer than a whole deal, which takes just over five seconds, so a step that outlived the
  // reset would show up here.
  wait(6);
  EXPECT_FALSE(view.isFaPaiOver());
  EXPECT_THAT(screen.getLayerMyCards()->cards(), IsEmpty());

  table.send();
  wait(3);
  // A deal in progress: ten of the seventeen cards after three seconds, and not over until shortly
  // after five.
  EXPECT_THAT(screen.getLayerMyCards()->cards(), SizeIs(10));
  wait(2);
  EXPECT_FALSE(view.isFaPaiOver());
  wait(0.2f);
  EXPECT_TRUE(view.isFaPaiOver());
  EXPECT_THAT(screen.getLayerMyCards()->cards(), SizeIs(17));
  EXPECT_FALSE(screen.getGameMenu()->mingPaiItem->isVisible());
  EXPECT_THAT(frames(screen.getLayerFaPai()), IsEmpty());
}

TEST_F(CardLayersTest, EachTypeOfPlayHasItsEffectWhichReplacesTheLast) {
  LayerAnimation* effects = screen.getLayerAnimation();
  const std::pair<SUIT_TYPE, const char*> cases[] = {
      {SUIT_PLANE, "plane0.png"},        {SUIT_ROCKET, "animation_rocket0.png"},
      {SUIT_SGL_TRACTOR, "dragon0.png"}, {SUIT_FOUR_AND_TWO, "plane0.png"},
      {SUIT_DBL_TRACTOR, "dragon0.png"}, {SUIT_TRIPLE, "dragon0.png"}};
  for (const auto& [type, frame] : cases) {
    // Each effect starts a tenth of a second after the one before, which would still be running. A
    // single picture therefore shows that it was replaced.
    effects->play(kLeft, {.cbSuitType = type});
    EXPECT_THAT(frames(effects), ElementsAre(frame)) << int{type};
    // The pictures cross the table whole, with no fading in or out.
    wait(0.1f);
    EXPECT_EQ(effects->children().at(0)->opacity(), 255) << int{type};
  }
  wait(1.1f);
  EXPECT_THAT(frames(effects), IsEmpty());
}

TEST_F(CardLayersTest, ABombGoesOffLateAndVibratesIfAllowed) {
  struct Device : Host {
    // Adds up the durations; the sum also serves as the result, which is true once it isn't zero.
    bool Vibrate(int64_t milliseconds) override { return shaken += milliseconds; }
    int64_t shaken = 0;
  } device;
  Host::install(&device);
  LayerAnimation* effects = screen.getLayerAnimation();
  for (const bool allowed : {true, false}) {
    SetConfig::getSetConfig()->setShock(allowed);
    effects->play(kLeft, {.cbSuitType = SUIT_SOFT_BOMB});
    // The bomb appears between 0.4 and 0.6 seconds after the play.
    wait(0.4f);
    EXPECT_THAT(frames(effects), IsEmpty());
    wait(0.2f);
    EXPECT_THAT(frames(effects), Contains("bomb0.png"));
    wait(1.3f);
    // Holds in both rounds: the first adds 500, and the second, with vibration switched off, must
    // add nothing.
    EXPECT_EQ(device.shaken, 500);
  }
  // The device lives on this test's stack and must not stay installed after it.
  Host::install(nullptr);

  effects->play(kNoChair, {.cbSuitType = SUIT_BOMB});
  wait(0.6f);
  EXPECT_THAT(frames(effects), IsEmpty());
}

TEST_F(CardLayersTest, TheRevealTurnsAtMostThreeBottomCardsOrElseTheWildCard) {
  LayerAnimation* effects = screen.getLayerAnimation();
  // The empty second card is not drawn but keeps its place, so the third lies two steps of 160
  // from the first. The fourth card is left out.
  view.m_sEnvironment.lstDiPai = {{kAce, CARDTYPE_CLUB}, {}, {kTwo, CARDTYPE_CLUB}, {kSix, CARDTYPE_CLUB}};
  effects->playFanPai();
  wait(1);
  EXPECT_THAT(frames(effects), ElementsAre("meihua1.png", "meihua2.png"));
  const Node& first = *effects->children().at(0);
  EXPECT_EQ(first.position(), ptp(483, 175));
  EXPECT_EQ(effects->children().at(1)->position(), ptp(483 + 2 * 160, 175));
  // Full width shows that the turn has finished.
  EXPECT_EQ(first.scaleX(), 1);

  // The bottom cards are still set, yet the wild card is now shown alone.
  view.m_sEnvironment.sLaiziCard = {kSeven, CARDTYPE_HEART};
  effects->playFanPai();
  wait(1);
  EXPECT_THAT(frames(effects), ElementsAre("hongtao7.png"));
  wait(2);
  EXPECT_THAT(frames(effects), IsEmpty());
}

}  // namespace
}  // namespace landlord
