/*
 * Drives the room list with keys, taps, swipes and scripted link faults, then checks the focus,
 * the page, the scroll offset, the chosen station and the room link. The flow tests begin with
 * toRoomList(), which leaves the first page in view and quick enter focused, and their key
 * sequences count from there. CutOffHand first plays into a hand and comes back to the list
 * without its link. Waits are part of the cases: the strip slides on after a page turn, and a link
 * takes time to open or fail. The choice and the link live in singletons, so they outlast a list
 * scene.
 */
#include "app/GameApp.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/pay/PayManager.h"
#include "core/rooms/RoomManager.h"
#include "engine/Director.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "hall/LayerOfRoomItem.h"
#include "net/NetManager.h"
#include "shop/TaoTaiDuiHuanMsgBox.h"
#include "tests/flows/HallFlow.h"
#include "tests/support/LogWatch.h"
#include "tools/drive/TablePlayer.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

namespace landlord {
namespace {

using enum Key;
using server::LinkFault;
using server::LinkKind;
using testing::HasSubstr;

// Lies on the second tile only while the first page is in view, since a page turn moves the strip
// under it.
constexpr Point kSecondTile{775, 300};
constexpr Point kQuickEnterButton{846, 666};

class RoomList : public HallFlow {
 protected:
  // The value is either a tile, counted from 0 on the first two pages, or a LayerRoomNew::Target
  // for a button. Tests with more pages go through stationOfFocus() instead.
  int focus() { return rooms().getLayerRoomNew()->focus(); }
  // Tells only that a link object exists, not that the room has answered on it.
  static bool hasRoomLink() { return NetManager::getNetManager()->getEncTcpRoom() != nullptr; }
  // The name stays until the next choice overwrites it, so a test that must see a fresh choice
  // clears it first.
  static std::string chosenStation() { return RoomManager::getRoomManager()->chosenStation.getName(); }
  /// The frame that a page dot shows.
  std::string dot(const char* name) { return driver->find<Layout>()->widget<Sprite>(name).frameName(); }

  // Changes the server's account and the client's own user together, so that the two agree on the
  // balance.
  void setBeans(int beans) {
    driver->server().setBeans(beans);
    me().setBean(beans);
  }
};

TEST(ReentryRule, AllowsTwoMinutesAlsoAcrossTheHourAndMidnight) {
  struct Case {
    SceneNetRoom::TimeOfDay stored, now;
    bool reenters;
  };
  // Two minutes pass and three don't: 10:59 to 11:01 is allowed, 10:59 to 11:02 is not. An earlier
  // minute of the same hour also passes, as 10:05 after 10:30 shows.
  for (const Case& row : {Case{{10, 30}, {10, 32}, true},
                          {{10, 30}, {10, 33}, false},
                          {{10, 30}, {10, 5}, true},
                          {{10, 59}, {11, 1}, true},
                          {{10, 59}, {11, 2}, false},
                          {{23, 58}, {0, 0}, true},
                          {{10, 59}, {12, 0}, false}})
    EXPECT_EQ(SceneNetRoom::IsNeedEnterRoomRightNow(row.stored, row.now), row.reenters)
        << row.now.hour << ":" << row.now.minute;
}

// The first two names both contain 初级场 and still get different pictures, so it matters where the
// word stands. The third name shares its picture with the second.
TEST(StationPicture, FollowsTheFirstWordOfTheName) {
  EXPECT_EQ(LayerOfRoomItem::pictureFor("电视初级场"), "xuanchang_03.png");
  EXPECT_EQ(LayerOfRoomItem::pictureFor("初级场(带癞子)"), "xuanchang_06.png");
  EXPECT_EQ(LayerOfRoomItem::pictureFor("比赛"), "xuanchang_06.png");
}

TEST_F(RoomList, TheArrowsWalkTilesPagesAndButtons) {
  Driver& game = toRoomList();
  using enum LayerRoomNew::Target;
  // Each pair is a key and the focus expected right after it. Repeated targets mark the ends where
  // a key changes nothing: Right on return, Left on the head, Right and Up on tile 5, Left and
  // Down on the shop. The last Up gives 3 where the first gave 0, because the second page is in
  // view by then.
  const std::pair<Key, int> walk[] = {
      {Right, kReturn},    {Right, kReturn}, {Up, 0},           {Left, kHead}, {Left, kHead},
      {Right, 0},          {Right, 1},       {Right, 2},        {Right, 3},    {Left, 2},
      {Right, 3},          {Right, 4},       {Right, 5},        {Right, 5},    {Up, 5},
      {Down, kQuickEnter}, {Left, kVote},    {Left, kExchange}, {Left, kShop}, {Left, kShop},
      {Down, kShop},       {Up, 3}};
  for (const auto& [key, target] : walk) {
    game.key(key);
    // Each step starts from the focus of the one before, so the walk stops at the first wrong one.
    ASSERT_EQ(focus(), target);
  }
  // The page turns followed each other faster than the strip moves.
  game.wait(0.3);
  // One page of three tiles is 978 wide, so this is the offset of the second page.
  EXPECT_EQ(game.find<ScrollView>()->contentOffset().x, -978);
}

TEST_F(RoomList, TwoQuickPageTurnsLightTheDotOfThePageInView) {
  Driver& game = toRoomList();
  struct Case {
    std::initializer_list<Key> toStart;
    Key away, back;
    int page;
    const char *lit, *unlit;
  };
  // The first row goes to tile 2, the last of page one, then turns to tile 3 and back. The second
  // row goes on from tile 2: Right puts it on tile 3, and it turns to tile 2 and back.
  for (const Case& row : {Case{{Up, Right, Right}, Right, Left, 1, "firstPageSprite", "SecondPageSprite"},
                          {{Right}, Left, Right, 2, "SecondPageSprite", "firstPageSprite"}}) {
    press(row.toStart);
    game.wait(0.3);
    // The second turn comes while the strip still slides from the first.
    game.key(row.away);
    // Short enough to catch the strip in motion, while the 0.3 seconds used elsewhere let it come
    // to rest.
    game.wait(0.05);
    game.key(row.back);
    game.wait(0.3);
    ASSERT_EQ(rooms().getLayerRoomNew()->page(), row.page);
    EXPECT_EQ(dot(row.lit), "pageselectfocus.png") << row.page;
    EXPECT_EQ(dot(row.unlit), "pageselect.png") << row.page;
  }
}

TEST_F(RoomList, ASwipeTakesTheFocusAlongAndEnterTakesThatStation) {
  Driver& game = toRoomList();
  ScrollView& strip = *game.find<ScrollView>();
  const auto swipe = [&](Point from, Point to) {
    game.drag(from, to);
    game.wait(0.3);
  };
  swipe({1100, 300}, {600, 300});
  // A swipe leaves the focus alone when it is on a button. Only a focused tile moves along with
  // the page.
  EXPECT_EQ(focus(), LayerRoomNew::kQuickEnter);
  game.key(Up);
  EXPECT_EQ(focus(), 3) << "the first tile of the page in view";
  // The focus keeps its place within the page: tile 3 becomes 3 - 3 = 0, and the swipe back makes
  // it 3 again.
  swipe({600, 300}, {1100, 300});
  EXPECT_EQ(focus(), 0);
  swipe({1100, 300}, {600, 300});
  EXPECT_EQ(strip.contentOffset().x, -978);
  ASSERT_EQ(focus(), 3);
  EXPECT_EQ(rooms().getLayerRoomNew()->page(), 2);

  // The arrows then turn from the page in view, each time to that page's own offset.
  game.key(Left);
  EXPECT_EQ(focus(), 2);
  game.wait(0.3);
  EXPECT_EQ(strip.contentOffset().x, 0);
  game.key(Right);
  EXPECT_EQ(focus(), 3);
  game.wait(0.3);
  EXPECT_EQ(strip.contentOffset().x, -978);

  // No link exists before Enter, so moving the focus and swiping have not started an entry.
  EXPECT_FALSE(hasRoomLink());
  game.key(Enter);
  EXPECT_TRUE(reaches("table"));
  EXPECT_EQ(chosenStation(), "初级场(带癞子)");
}

class RoomListAtWidth : public RoomList, public testing::WithParamInterface<Window::Pixels> {};

// While the hand rests on a button, a swipe changes the page beneath it. The key that then leads
// to the tiles has to land on the first tile of the new page, and the hand, the focus and the
// station that Enter takes must agree on it.
TEST_P(RoomListAtWidth, AfterASwipeEveryButtonLeadsToTheTileUnderTheHand) {
  options.size = GetParam();
  Driver& game = toRoomList();
  using enum LayerRoomNew::Target;
  struct Case {
    std::initializer_list<Key> toButton;
    int button;
    Key toTiles;
  };
  // The keys in front lead from quick enter to the button, and the last key leads from that button
  // to the tiles. This is Up for the bottom row and Right for the head.
  for (const Case& row : {Case{{Up, Left}, kHead, Right},
                          {{Left, Left, Left}, kShop, Up},
                          {{Left, Left}, kExchange, Up},
                          {{Left}, kVote, Up},
                          {{}, kQuickEnter, Up},
                          {{Right}, kReturn, Up}}) {
    // A new list each time, on the first page with quick enter focused.
    Director::get().replaceScene(SceneNetRoom::scene());
    game.wait(0.2);
    press(row.toButton);
    ASSERT_EQ(focus(), row.button);
    game.drag({1100, 300}, {600, 300});
    game.wait(0.3);
    // The swipe must not have pulled the focus off the button, or the next key would start from
    // the wrong place.
    ASSERT_EQ(focus(), row.button);
    game.key(row.toTiles);
    game.wait(0.3);

    // The hand's point lies on exactly one tile in view.
    const Node& hand = *game.find<HandSprite>();
    // The hand's position is relative to its parent, while hitTest() is asked about a point in the
    // world.
    const Point point = hand.parent()->convertToWorldSpace(hand.position());
    std::vector<int> under;
    const auto& tiles = game.find<ScrollView>()->container()->children();
    for (int index = 0; index < std::ssize(tiles); ++index)
      if (tiles[index]->hitTest(point)) under.push_back(index);
    // Stops here unless there is exactly one hit, because front() of an empty vector is undefined.
    ASSERT_EQ(under.size(), 1u) << row.button;
    EXPECT_EQ(under.front(), 3) << row.button;

    // Cleared so that the name chosen in the row before cannot satisfy the check below.
    RoomManager::getRoomManager()->chosenStation = {};
    game.key(Enter);
    EXPECT_EQ(chosenStation(),
              RoomManager::getRoomManager()->getStationEx(enStationArea::Normal)[under.front()].getName())
        << row.button;
  }
}

TEST_P(RoomListAtWidth, TheHandPointsIntoItsOwnButton) {
  options.size = GetParam();
  Driver& game = toRoomList();
  // The list is not replaced during this test, so the layout and the hand are looked up just once.
  Layout& layout = *game.find<Layout>();
  const Node& hand = *game.find<HandSprite>();
  using enum LayerRoomNew::Target;
  struct Case {
    std::initializer_list<Key> keys;
    int button;
    const char* widget;
  };
  // Each row goes on from the button of the row before. From the shop, four times Right passes
  // exchange, vote and quick enter and ends on return. Up then gives tile 0, and Left the head.
  for (const Case& row : {Case{{}, kQuickEnter, "enterButton"},
                          {{Left}, kVote, "xuanXiuButton"},
                          {{Left}, kExchange, "huoDongButton"},
                          {{Left}, kShop, "shopButton"},
                          {{Right, Right, Right, Right}, kReturn, "returnButton"},
                          {{Up, Left}, kHead, "touXiangButton"}}) {
    press(row.keys);
    ASSERT_EQ(focus(), row.button);
    // The fingertip of the hand's picture lies up and left of its centre.
    const Rect box = hand.worldBox();
    // The fractions scale with the hand. In a box of 84 by 92 the tip is 20 from the left edge and
    // 14 below the top, and y grows upwards.
    const Point tip{box.x + box.width * 20 / 84, box.top() - box.height * 14 / 92};
    const Node& button = layout.widget(row.widget);
    EXPECT_TRUE(button.hitTest(tip)) << row.widget << " at " << GetParam().width << ": the tip at " << tip.x
                                     << ", the button from " << button.worldBox().x << " to "
                                     << button.worldBox().right();
  }
}

// The height stays at 720 and only the width varies, so both parameterized tests run on narrower
// and wider canvases.
INSTANTIATE_TEST_SUITE_P(Canvases, RoomListAtWidth,
                         testing::Values(Window::Pixels{1152, 720}, Window::Pixels{1280, 720},
                                         Window::Pixels{1600, 720}));

TEST_F(RoomList, EveryStationHasATileAndTheDotsFollowThePageThatIsLeft) {
  Driver& game = toRoomList();
  // Eight more, for five pages.
  for (uint32_t id = 100; id < 108; ++id) {
    tagGameStation station{.dwStationID = id};
    CMD_GP_Station_AddInfo rules{};
    station.szName.set(fmt::format("场{}", id));
    rules.szName.set(fmt::format("场{}", id));
    // The station and its rules arrive one after the other, as they would from the network. The
    // rules are given no id here, only the same name as the station.
    RoomManager::getRoomManager()->onNetGetStationList({&station, 1});
    RoomManager::getRoomManager()->onNetGetStationAddInfo({&rules, 1});
  }
  // The eight stations came in after the list was built, so a new scene is needed to show them.
  // With the six known ones that makes 14 tiles: four pages of three and a fifth with two.
  Director::get().replaceScene(SceneNetRoom::scene());
  game.wait(0.2);
  ScrollView& strip = *game.find<ScrollView>();
  EXPECT_EQ(strip.container()->children().size(), 14u);

  game.key(Up);
  struct Step {
    Key key;
    // The station counts from 0 and the page from 1, so station 5 is the last tile of page 2 and
    // station 6 the first of page 3.
    int presses, station, page;
    const char* litDot;
  };
  // What stationOfFocus() gives when the focus is on a button, as after the Down step.
  constexpr int kButton = -1;
  // The arrows reach every tile, the later pages' as the first four's. Lit: the second dot when the first
  // page is left, the first one when any other page is.
  for (const Step& step : {Step{Right, 2, 2, 1, "firstPageSprite"},
                           {Right, 1, 3, 2, "SecondPageSprite"},
                           {Right, 2, 5, 2, "SecondPageSprite"},
                           {Right, 1, 6, 3, "firstPageSprite"},
                           {Right, 5, 11, 4, "firstPageSprite"},
                           {Right, 1, 12, 5, "firstPageSprite"},
                           {Right, 2, 13, 5, "firstPageSprite"},
                           {Left, 2, 11, 4, "firstPageSprite"},
                           {Right, 1, 12, 5, "firstPageSprite"},
                           {Down, 1, kButton, 5, "firstPageSprite"},
                           {Up, 1, 12, 5, "firstPageSprite"},
                           {Right, 1, 13, 5, "firstPageSprite"}}) {
    // The presses of one step follow each other without a pause, and the strip gets its time only
    // after the last one.
    for (int press = 0; press < step.presses; ++press) game.key(step.key);
    game.wait(0.3);
    ASSERT_EQ(LayerRoomNew::stationOfFocus(focus()), step.station) << step.station;
    ASSERT_EQ(rooms().getLayerRoomNew()->page(), step.page) << step.station;
    EXPECT_EQ(dot(step.litDot), "pageselectfocus.png") << step.station;
  }
  // The last page still scrolls by a full page width, to -3912, although it holds only two tiles.
  EXPECT_EQ(strip.contentOffset().x, -4 * 978) << "the fifth page holds the last two";

  // Enter takes the station under the hand; these eight have no rooms, so the list stays.
  for (int station = 13; station >= 6; --station) {
    ASSERT_EQ(LayerRoomNew::stationOfFocus(focus()), station);
    game.key(Enter);
    // The ids run from 100 behind six older stations, so station 13 is 场107 and station 6 is 场100.
    EXPECT_EQ(chosenStation(), fmt::format("场{}", 94 + station));
    game.key(Left);
  }
  game.wait(0.3);
  // The last Left of the loop went from station 6 to 5, the third tile of page 2. The swipe keeps
  // that place on page 3, so the focus becomes 5 + 3 = 8, which is 场102.
  game.drag({1100, 300}, {600, 300});
  game.wait(0.3);
  EXPECT_EQ(strip.contentOffset().x, -2 * 978);
  EXPECT_EQ(LayerRoomNew::stationOfFocus(focus()), 8);
  game.key(Enter);
  EXPECT_EQ(chosenStation(), "场102");
}

// One tap both chooses and enters, with no Enter after it. It gets to a table with the starting
// beans, although Enter on the second tile is refused with them in the next test.
TEST_F(RoomList, ATapOnATileIsAQuickChoice) {
  toRoomList().tap(kSecondTile);
  EXPECT_TRUE(reaches("table"));
  EXPECT_EQ(chosenStation(), "新手场");
}

TEST_F(RoomList, TooManyOrTooFewBeansKeepThePlayerOnTheList) {
  Driver& game = toRoomList();
  press({Up, Right, Enter});
  // Gives an entry that was started by mistake time to show its overlay or open a link before both
  // are ruled out.
  game.wait(1);
  EXPECT_TRUE(game.shows("您的金豆余额不足"));
  EXPECT_FALSE(isWaiting() || hasRoomLink());

  // The focus is still on the same station, so this balance now meets its upper limit.
  setBeans(400'000);
  // Made only after the first refusal, so the text holds nothing but what the second one logs.
  const LogWatch log;
  game.key(Enter);
  EXPECT_TRUE(game.shows("已超过本服务器上限"));
  EXPECT_FALSE(isWaiting() || hasRoomLink());
  EXPECT_THAT(log.text, HasSubstr("SceneNetRoom::onEnterRoomBigThenMaxGold"));
}

TEST_F(RoomList, ARoomThatDropsTheLinkTakesTheOverlayAway) {
  // Has to exist before the list is reached, or the overlays made on the way would be missing from
  // the count.
  const LogWatch log;
  Driver& game = toRoomList();
  // The hall's overlay and the list's, each logged once as it is made.
  const auto made = [&] {
    int count = 0;
    // After a hit the search goes on one character further, so the same line is not counted twice,
    // and npos ends the loop.
    for (size_t at = 0; (at = log.text.find("LAYER_GET_FUNC layer create", at)) != log.text.npos; ++at)
      ++count;
    return count;
  };
  EXPECT_EQ(made(), 2);
  // Set before Enter, because the fault applies to the next room link that is opened.
  game.server().breakNextLink(LinkKind::Room, LinkFault::Drop);
  game.key(Enter);
  // Without this check the wait below would also succeed if the overlay had never appeared.
  ASSERT_TRUE(isWaiting());
  EXPECT_TRUE(game.waitUntil([&] { return !isWaiting(); }, 5));
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_THAT(log.text, HasSubstr("SceneNetRoom::onNetGameDisConnection"));
  // The count is still 2, so the entry showed an existing overlay and made no new one.
  EXPECT_EQ(made(), 2);
}

TEST_F(RoomList, ASilentRoomTakesNoKeysUntilItsTimeOutClosesTheLink) {
  Driver& game = toRoomList();
  game.server().breakNextLink(LinkKind::Room, LinkFault::Silence);
  // Only the first Enter counts. Had the overlay let the others through, Right would have moved
  // the focus to return, and Enter or Back could have left the list.
  press({Enter, Right, Enter, Back});
  game.wait(1);
  ASSERT_EQ(game.screen(), "rooms");
  EXPECT_EQ(focus(), LayerRoomNew::kQuickEnter);

  ASSERT_TRUE(game.waitUntil([&] { return game.shows("连接失败"); }));
  EXPECT_FALSE(isWaiting() || hasRoomLink());
  // The silence was set for one link only, so a second attempt gets through.
  game.key(Enter);
  EXPECT_TRUE(reaches("table"));
}

TEST_F(RoomList, AnEntryThatOutlastsItsOverlayEndsSilentlyAndLeavesNoNeighbours) {
  Driver& game = toRoomList();
  game.key(Enter);
  // Waits until the server has seated the player, so the entry has succeeded there while the
  // client has not shown the table yet.
  ASSERT_TRUE(game.waitUntil([&] { return game.server().player()->chair != wire::kNoChair; }));
  GameApp::getGameApp()->applicationDidEnterBackground();
  // Long enough for the overlay to run out while the app is in the background.
  game.wait(40);
  GameApp::getGameApp()->applicationWillEnterForeground();
  game.wait(1);
  // The overlay gives up by itself, silently, and leaves the screen as it is.
  EXPECT_FALSE(isWaiting() || game.shows("连接失败"));
  EXPECT_EQ(game.screen(), "rooms");

  game.key(Enter);
  ASSERT_TRUE(reaches("table"));
  // Only the player himself is counted, so nobody from the abandoned table is left in the user
  // manager.
  EXPECT_EQ(UserManager::getUserManager()->getPlayerCount(), 1);
}

TEST_F(RoomList, LeavingThroughTheShopGivesUpAnEntry) {
  Driver& game = toRoomList();
  game.key(Enter);
  // Called directly because the overlay of the running entry keeps the keys from the list.
  rooms().showLayerShopWithScene();
  game.key(Back);
  // waitUntil() returns false only after the full 40 seconds, so in all that time neither a late
  // link nor a failure message turned up.
  EXPECT_FALSE(game.waitUntil([&] { return hasRoomLink() || game.shows("连接失败"); }, 40));

  game.key(Enter);
  // Both changes are requested before a frame runs, so the table overtakes a list that is only
  // just coming.
  Navigation::goTo(UI_Room);
  Navigation::goTo(UI_Game);
  game.frame();
  EXPECT_TRUE(hasRoomLink()) << "a table that overtakes the new room list needs the link";
}

TEST_F(RoomList, ABoxKeepsKeysAndTapsFromTheList) {
  Driver& game = toRoomList();
  rooms().onMatchContactDuiHuanRet("已登记");
  // The box swallows Up and both taps. The Enter after them closes the box and must not also start
  // an entry.
  game.key(Up);
  game.tap(kSecondTile);
  game.tap(kQuickEnterButton);
  game.key(Enter);
  EXPECT_FALSE(game.shows("已登记") || hasRoomLink());
  EXPECT_EQ(focus(), LayerRoomNew::kQuickEnter);
}

TEST_F(RoomList, OnlyTheMatchPromptIsAskedAndOnlyATouchAnswersIt) {
  Driver& game = toRoomList();
  MessageDelegate* dispatcher = MessageDelegate::getMessageDelegate();
  // Box 36 is ignored and box 37 is shown, though both carry the same text. Enter neither answers
  // the box nor reaches the list below it.
  CMD_CM_MsgBox_Req request{.dwBoxID = 36, .dwParam = 9};
  request.szText.set("报名吗");
  dispatcher->onMsgBox_Req(request);
  EXPECT_FALSE(game.shows("报名吗"));
  request.dwBoxID = 37;
  dispatcher->onMsgBox_Req(request);
  EXPECT_TRUE(game.shows("报名吗"));
  game.key(Enter);
  EXPECT_TRUE(game.shows("报名吗"));
  EXPECT_EQ(focus(), LayerRoomNew::kQuickEnter);
  game.tap(*game.find<LayerMsgBoxYesOrNo>()->confirmButton());
  EXPECT_FALSE(game.shows("报名吗") || hasRoomLink());
}

TEST_F(RoomList, BackTakesAwayAHiddenMatchPhoneDialogAndStays) {
  Driver& game = toRoomList();
  Node* dialog = TaoTaiDuiHuanMsgBox::showSignUp(rooms(), "留个电话");
  // Even while it can't be seen, the dialog uses up the first Back, and only the second one leaves
  // the list.
  dialog->setVisible(false);
  game.key(Back);
  game.wait(0.1);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_EQ(rooms().childByTag<Node>(TaoTaiDuiHuanMsgBox::kTag), nullptr);
  game.key(Back);
  EXPECT_TRUE(reaches("hall"));
}

TEST_F(RoomList, AServerTextSignsUpOnlyForAValidMatchNumber) {
  Driver& game = toRoomList(R"({"signUp": {"result": "failure", "text": "名额已满"}})");
  // None of these holds a usable number: there is no marker, nothing behind it, a letter, a
  // negative value, or a value beyond the range of 32 bits.
  for (const char* text : {"欢迎", "MID:", "MID:x", "MID:-3", "MID:99999999999"}) rooms().onNetRevCMsg(text);
  EXPECT_THAT(game.host().calls("matchBaoMing"), testing::IsEmpty());

  // The marker may stand behind other text. The server's text is shown first, and the host's
  // answer to the sign-up follows a moment later.
  rooms().onNetRevCMsg("请报名MID:12");
  EXPECT_TRUE(game.shows("请报名MID:12"));
  EXPECT_EQ(GlobalData::getGlobalData()->matchId, 12);
  game.wait(0.1);
  EXPECT_TRUE(game.shows("名额已满"));
}

TEST_F(RoomList, TheChannelDecidesAboutShopAndVote) {
  Driver& game = toRoomList(R"({"channel": "7014"})");
  EXPECT_TRUE(game.showsPicture("room_votetips.png"));
  press({Left, Enter});
  EXPECT_EQ(game.host().calls("huoDongCallByCpp").size(), 1);

  // The channel changes while the list is open and takes effect at once. Two more steps Left lead
  // from vote to the shop, which now gives only a notice.
  game.host().setProfile(R"({"channel": "7050"})");
  press({Left, Left, Enter});
  EXPECT_TRUE(game.shows("此功能近期将开放"));
  EXPECT_FALSE(rooms().isListCovered());
}

TEST_F(RoomList, TheExchangeCoversTheListAndOnceClosedLeavesBackToIt) {
  Driver& game = toRoomList();
  // The exchange takes Up and both taps, so the focus stays on its button and no room is entered.
  press({Left, Left, Enter, Up});
  game.tap(kSecondTile);
  game.tap(kQuickEnterButton);
  EXPECT_FALSE(hasRoomLink());
  EXPECT_EQ(focus(), LayerRoomNew::kExchange);

  game.key(Back);
  EXPECT_FALSE(rooms().isListCovered());
  game.key(Back);
  EXPECT_EQ(game.screen(), "hall");
}

TEST_F(RoomList, APaymentResultOpensTheShopWhichThenTakesEveryKey) {
  Driver& game = toRoomList(R"({"payment": ["cancel", "success"]})");
  const int before = me().getBean();
  // The scripted answers are used in order: this payment is cancelled and opens nothing, the next
  // one succeeds and opens the shop.
  PayManager::getPayManager()->pay(2, PayType::Beans);
  game.wait(0.1);
  EXPECT_FALSE(rooms().isListCovered());
  PayManager::getPayManager()->pay(2, PayType::Beans);
  game.wait(0.1);
  EXPECT_TRUE(game.shows("充值成功"));
  EXPECT_GT(me().getBean(), before);

  game.key(Up);
  EXPECT_EQ(focus(), LayerRoomNew::kQuickEnter);
  game.wait(5);
  EXPECT_TRUE(game.shows(me().getBeanStr()));
  game.key(Back);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_FALSE(rooms().isListCovered());
}

TEST_F(RoomList, ASignUpThatNeedsAPhoneNumberAsksUntilBack) {
  // With code 200 the answer opens the dialog for a phone number, which Enter does not close.
  Driver& game = toRoomList(R"({"signUp": {"code": 200, "text": "请填写电话"}})");
  rooms().onNetRevCMsg("MID:3");
  game.wait(0.1);
  game.key(Enter);
  EXPECT_TRUE(game.shows("请填写电话"));
  game.key(Back);
  EXPECT_FALSE(rooms().isListCovered() || hasRoomLink());
}

// Each test begins on a new list while the server still holds the player's running hand. A failed
// ASSERT in SetUp() keeps the test body from running.
class CutOffHand : public RoomList {
 protected:
  /// Ends on a new room list, as a new start would, in the frame in which it begins.
  void SetUp() override {
    Driver& game = toRoomList();
    TablePlayer player(game);
    // Leads to tile 3, whose station expectTheSameHand() looks for after the return.
    press({Up, Right, Right, Right, Enter});
    ASSERT_TRUE(player.awaitCursor(TableCursor::Ready));
    player.ready();
    ASSERT_TRUE(player.bid(true) && player.awaitTurn());
    // The link is closed before the list is opened, so the list starts without one. The single
    // frame below keeps its scheduled return from having finished.
    NetManager::getNetManager()->closeEncTcpRoom();
    Navigation::goTo(UI_Room);
    game.frame();
  }

  void expectTheSameHand() {
    ASSERT_TRUE(reaches("table"));
    TablePlayer player(*driver);
    ASSERT_TRUE(player.awaitPhase(enGame_OutCard));
    driver->wait(0.5);
    // The number of cards shown must match the server's, which tells the resumed hand from an
    // empty table.
    EXPECT_EQ(player.shownCards().GetCount(), driver->server().player()->cards.GetCount());
    EXPECT_EQ(chosenStation(), "初级场(带癞子)");
  }
};

TEST_F(CutOffHand, IsEnteredAgainUnasked) {
  expectTheSameHand();
}

TEST_F(CutOffHand, IsWhereATapOnAnyTileLeadsWhileTheReconnectFlagIsSet) {
  // Switches off the automatic return, so only the tap can lead back. The tap hits the second
  // tile, yet the station must be that of the cut-off hand.
  rooms().unschedule("returnToCutOffHand");
  GlobalData::getGlobalData()->setReconnect(true);
  driver->tap(kSecondTile);
  expectTheSameHand();
}

TEST_F(CutOffHand, IsNotEnteredByAListThatHasBeenReplaced) {
  // Both keys go in before the director takes its next step. The list is thus left while its
  // return to the hand is pending, and neither that nor the Enter may open a link.
  Input::key(Back);
  Input::key(Enter);
  Director::get().step(1);
  EXPECT_EQ(driver->screen(), "hall");
  EXPECT_FALSE(hasRoomLink());
}

}  // namespace
}  // namespace landlord
