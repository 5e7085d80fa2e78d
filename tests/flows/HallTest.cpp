/*
 * Plays the way from the logo to the hall with keys, taps and simulated time, and compares what is
 * on screen with the hall's focus and the built-in server's own figures. Most tests start from
 * toHall, which leaves the daily gift open on top, so their first key goes to the gift and not to
 * the hall. Tests that need a special host, window size or broken link must arrange it before the
 * login happens. The rest is about which layer answers a key when the gift, the exit question, a
 * tip box or the VIP notice lie over each other.
 */
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "engine/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "hall/LayerLoginSend.h"
#include "tests/flows/HallFlow.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/pictures/HeadSprite.h"

namespace landlord {
namespace {

using server::LinkFault;
using server::LinkKind;

TEST_F(HallFlow, TheLogoIsTheChannelsAndBackEndsOnlyOnAnUnfitSystem) {
  Driver& game = launch(R"({"channel": "7028"})");
  EXPECT_TRUE(game.showsPicture("Image/loading/Movralogo_7028.png"));
  game.key(Key::Back);
  game.wait(1.9);
  EXPECT_EQ(game.screen(), "logo");
  EXPECT_TRUE(game.showsPicture("Image/loading/Movralogo_TV.png"));
  EXPECT_FALSE(Director::get().hasEnded());

  // The profile changes while the game runs, so the same key that did nothing before must now end
  // the program.
  game.host().setProfile(R"({"validSystem": false})");
  game.key(Key::Back);
  EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(HallFlow, TheGiftIsOfferedOnceAndALaterHallDoesNotLogInAgain) {
  Driver& game = toHall();
  EXPECT_EQ(Audio::currentMusic(), "sound/bgRoom.mp3");
  const int gift = static_cast<int>(GlobalData::getGlobalData()->dwSendCount[0]);
  // Read before Enter claims the gift, because the checks below compare against the old sum plus
  // the gift.
  const int before = me().getBean();
  ASSERT_EQ(hall().focus(), enCursor::GetGift);
  EXPECT_TRUE(game.shows(std::to_string(gift) + "金豆"));
  EXPECT_FALSE(game.showsPicture("mm_bgsded.png"));

  game.key(Key::Enter);
  game.wait(1);
  EXPECT_EQ(game.server().player()->beans, before + gift);
  EXPECT_TRUE(game.shows(std::to_string(before + gift)));

  // With the gift claimed, Enter starts the way to the rooms and Back returns to the hall, which
  // must neither offer the gift nor log in a second time.
  press({Key::Enter, Key::Back});
  game.wait(1);
  ASSERT_EQ(game.screen(), "hall");
  EXPECT_EQ(hall().focus(), enCursor::Start);
  EXPECT_EQ(game.host().calls("setDBIDAndPassword").size(), 1);
}

TEST_F(HallFlow, TheGiftLadderStampsThePastAndHidesTheFuture) {
  Driver& game = toHall();
  LayerLoginSend& dialog = *hall().getLayerLoginSend();
  // Counts only visible direct children, since a hidden stamp may stay in the dialog between two
  // calls of SetSendInfo.
  const auto stamps = [&] {
    return std::ranges::count_if(dialog.children(), [](const Ref<Node>& child) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      return sprite && sprite->isVisible() && sprite->frameName() == "mm_bgsded.png";
    });
  };
  struct Case {
    int days;
    bool claimed;
    int stamps, unknown;
  };
  // On day 3 before the claim, days 1 and 2 are stamped and days 4 and 5 show a question mark,
  // which gives 2 and 2. The claim stamps day 3 too, which gives 3 and 2. Day 9 lies past the five
  // slots, so all are stamped and none is unknown.
  for (const Case& row : {Case{0, false, 0, 5}, {3, false, 2, 2}, {3, true, 3, 2}, {9, true, 5, 0}}) {
    dialog.SetSendInfo({1, 2, 3, 4, 5}, row.days, row.claimed, row.claimed);
    EXPECT_EQ(stamps(), row.stamps) << row.days;
    EXPECT_EQ(std::ranges::count(game.texts(), "?"), row.unknown) << row.days;
  }
}

class GiftAtWidth : public HallFlow, public testing::WithParamInterface<Window::Pixels> {};

TEST_P(GiftAtWidth, KeepsCaptionsAndAmountsOnTheirSlots) {
  // The size is read at launch, so it has to be set before toHall.
  options.size = GetParam();
  Driver& game = toHall();
  LayerLoginSend& dialog = *hall().getLayerLoginSend();
  // On day 5 no amount is hidden behind a question mark, so all five labels can be measured.
  dialog.SetSendInfo({100, 200, 300, 400, 500}, 5, 0, true);
  game.frame();
  std::vector<Rect> captions, slots, amounts;
  for (const Ref<Node>& child : dialog.children()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
      if (sprite->frameName().starts_with("mm_txtday")) captions.push_back(sprite->worldBox());
      if (sprite->frameName() == "mm_lingqu.png") slots.push_back(sprite->worldBox());
    } else if (const auto* label = dynamic_cast<const Label*>(child.get());
               label && label->text().ends_with("金豆")) {
      amounts.push_back(label->worldBox());
    }
  }
  // The loop below pairs the three lists by index, so a missing picture has to stop the test here.
  ASSERT_EQ(captions.size(), 5u);
  ASSERT_EQ(slots.size(), 5u);
  ASSERT_EQ(amounts.size(), 5u);
  const auto centreX = [](const Rect& box) { return box.x + box.width / 2; };
  for (size_t day = 0; day < 5; ++day) {
    const Rect& slot = slots[day];
    const Rect& amount = amounts[day];
    EXPECT_NEAR(centreX(captions[day]), centreX(slot), 1) << day;
    // World boxes count y upwards: the middle of the caption must lie above the upper edge of its
    // slot.
    EXPECT_GT(captions[day].y + captions[day].height / 2, slot.y + slot.height) << day;
    EXPECT_NEAR(centreX(amount), centreX(slot), 1) << day;
    EXPECT_TRUE(amount.x >= slot.x && amount.x + amount.width <= slot.x + slot.width && amount.y >= slot.y &&
                amount.y + amount.height <= slot.y + slot.height)
        << day;
  }
}

// One canvas narrower than 16:9, one of exactly that shape and one much wider.
INSTANTIATE_TEST_SUITE_P(Canvases, GiftAtWidth,
                         testing::Values(Window::Pixels{1000, 680}, Window::Pixels{1280, 720},
                                         Window::Pixels{1920, 720}));

TEST_F(HallFlow, TheExitQuestionGivesTheFocusBackHoweverItIsCancelled) {
  Driver& game = toHall();
  // The first Back closes the gift and the second opens the question. Left moves from the
  // confirming button to the cancelling one, which Enter then presses.
  press({Key::Back, Key::Back, Key::Left, Key::Enter});
  EXPECT_FALSE(game.shows("确认要退出吗"));
  EXPECT_EQ(hall().focus(), enCursor::Start);

  game.key(Key::Back);
  game.tap(*hall().getLayerMsgBoxYesOrNo()->cancelButton());
  EXPECT_EQ(hall().focus(), enCursor::Start);
  EXPECT_FALSE(Director::get().hasEnded());

  press({Key::Back, Key::Enter});
  EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(HallFlow, TheExitQuestionHoldsNoGiftBackAndATipBoxTakesNeitherEnterNorBack) {
  Driver& game = toHall();
  press({Key::Back, Key::Back});
  ASSERT_TRUE(game.shows("确认要退出吗"));
  // The flag keeps the gift from being offered again, so it is cleared before the hall is asked to
  // offer it over the open question.
  GlobalData::getGlobalData()->sendGoldDialogShown = false;
  hall().onGiftGold();
  EXPECT_TRUE(hall().getLayerLoginSend()->isVisible());
  EXPECT_EQ(hall().focus(), enCursor::GetGift);

  game.key(Key::Back);
  game.tap(*hall().getLayerMsgBoxYesOrNo()->cancelButton());
  ASSERT_EQ(hall().focus(), enCursor::Start);
  hall().menuNoticeButtonCallback();
  ASSERT_TRUE(hall().getLayerMsgBoxTip()->isVisible());
  // Back passes the tip box by and opens the exit question, while the box stays visible.
  game.key(Key::Back);
  EXPECT_TRUE(hall().getLayerMsgBoxTip()->isVisible());
  EXPECT_TRUE(game.shows("确认要退出吗")) << "the box was closed instead";
  EXPECT_EQ(hall().focus(), enCursor::ExitConfirm);
  game.tap(*hall().getLayerMsgBoxYesOrNo()->cancelButton());
  game.key(Key::Enter);
  EXPECT_TRUE(reaches("rooms")) << "the box was closed instead";
}

TEST_F(HallFlow, TheHeadDoesNotBlink) {
  Driver& game = toHall();
  const auto* head = game.find<HeadSprite>();
  ASSERT_NE(head, nullptr);
  // The wait must run out: any action on the head within 25 seconds fails the test.
  EXPECT_FALSE(game.waitUntil([&] { return head->hasActions(); }, 25));
}

TEST_F(HallFlow, ASilentHallGivesItsToastAndOnlyStartTriesAgain) {
  Driver& game = launch();
  // The fault has to be set before the hall's link opens, which is why this test launches by
  // itself instead of calling toHall.
  game.server().breakNextLink(LinkKind::Hall, LinkFault::Silence);
  ASSERT_TRUE(reaches("hall"));
  game.wait(1);
  press({Key::Enter, Key::Up});
  EXPECT_EQ(hall().focus(), enCursor::Start);
  ASSERT_TRUE(game.waitUntil([&] { return game.shows("连接失败，请检查网络设置"); }));
  EXPECT_FALSE(isWaiting());
  // Long enough for an automatic retry to show; the id still being 0 means that there was none.
  game.wait(40);
  EXPECT_EQ(me().getDBID(), 0);

  game.key(Key::Enter);
  ASSERT_TRUE(reaches("rooms"));
  EXPECT_TRUE(game.showsPicture("xuanchang_01.png"));
  EXPECT_FALSE(game.shows("新手场")) << "a tile names no station";
}

TEST_F(HallFlow, AShakeThatFindsNoPlaceSaysSo) {
  Driver& game = toHall();
  GlobalData::getGlobalData()->shake.status = YaoYiYaoInfo::Status::Failed;
  game.frame();
  EXPECT_TRUE(game.shows("不能获取位置信息"));
}

TEST_F(HallFlow, TheVipNoticeComesOnceAndBeforeTheGift) {
  Driver& game = toHall(R"({"channel": "7038"})");
  EXPECT_TRUE(game.showsPicture("VIPTips.png"));
  game.key(Key::Up);
  EXPECT_EQ(hall().focus(), enCursor::Start);

  game.key(Key::Enter);
  game.wait(0.6);
  EXPECT_EQ(game.host().calls("peltoSendData_7038").size(), 1);
  EXPECT_EQ(hall().focus(), enCursor::GetGift);
  // User information that arrives again must not bring the notice back.
  hall().onNetGetUserAddOnInfo();
  EXPECT_FALSE(game.showsPicture("VIPTips.png"));
}

TEST_F(HallFlow, WhileTheVipNoticeShowsTheOnlyHandStandsOnItsKey) {
  Driver& game = toHall(R"({"channel": "7038"})");
  const auto shownHands = [&] {
    std::vector<const Node*> hands;
    for (const Ref<Node>& child : hall().children())
      if (dynamic_cast<const HandSprite*>(child.get()) && child->isVisible()) hands.push_back(child.get());
    return hands;
  };
  const auto tipOf = [](const Node& hand) {
    // The fingertip of the hand's picture lies up and left of its centre.
    const Rect box = hand.worldBox();
    // For a hand of 84 by 92 at the origin this gives the point (20, 78).
    return Point{box.x + box.width * 20 / 84, box.top() - box.height * 14 / 92};
  };
  const Node& notice = *game.findNode([](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->frameName() == "VIPTips.png";
  });
  // The key that the notice's picture draws across its middle, near its bottom.
  const Rect box = notice.worldBox();
  const Rect key{box.x + 100, box.y + 30, 200, 64};

  // Neither key closes the notice. Back does open the exit question beneath it, and that question
  // must not show a second hand.
  for (const Key pressed : {Key::Up, Key::Back}) {
    game.key(pressed);
    const auto hands = shownHands();
    ASSERT_EQ(hands.size(), 1u) << static_cast<int>(pressed);
    EXPECT_TRUE(key.contains(tipOf(*hands.front()))) << static_cast<int>(pressed);
  }

  // The exit question that Back opened under the notice has the hand back.
  game.key(Key::Enter);
  const auto hands = shownHands();
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(hall().focus(), enCursor::ExitConfirm);
  EXPECT_EQ(hands.front()->position(), ptp(842, 496));
}

}  // namespace
}  // namespace landlord
