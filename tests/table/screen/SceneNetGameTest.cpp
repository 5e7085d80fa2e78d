// The table screen with its controller, on a virtual clock and without a server.
#include "core/Canvas.h"
#include "core/Navigation.h"
#include "core/NetUser.h"
#include "core/UserManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/notices/LayerTimer.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/LayerMsgBoxOnConnectClose.h"
#include "table/screen/RankingBox.h"
#include "tests/table/layers/TableLayerTest.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

using enum Key;
using testing::Contains;
using testing::Not;

// Adds to the table fixture what these tests ask of the whole screen: a child found by its type,
// the state of the decision clocks, the texts on show, and a way to change the own user's status
// by hand.
class TableScreen : public TableLayerTest {
 protected:
  // Searches direct children only and returns the first of that type, or nullptr. The screen goes
  // on owning the node. Tests that dereference the result at once rely on the node standing
  // directly under the screen.
  template <class Child>
  Child* child() const {
    for (const auto& node : screen.children())
      if (auto* found = dynamic_cast<Child*>(node.get())) return found;
    return nullptr;
  }

  // One running timer of the four is enough. Other timer ids are not asked, so false means only
  // that none of these four clocks is counting.
  bool clockRuns() const {
    for (const int id : {kTimerOwnCall, kTimerOwnRob, kTimerDouble, kTimerOwnPlay})
      if (screen.getLayerTimer()->isTimerExist(id)) return true;
    return false;
  }

  // The whole text must match, line breaks included; a part of a longer text is not found.
  bool shows(const std::string& text) const {
    const std::vector<std::string> shown = texts(&screen);
    return std::ranges::find(shown, text) != shown.end();
  }

  static NetUser& me() { return *NetUser::getMyNetUser(); }
  // Changes only the user's record, with table 0 and the own chair whatever the status. Where the
  // screen is to act on the change, a test calls onNetUserStatus after it.
  static void setMyStatus(uint8_t status) {
    me().changeStatus({.dwUserDBID = me().dbid, .cbStatus = status, .wTable = 0, .cbChair = kMe});
  }
};

// Otherwise a slow answer from the server would find the clock run out, and decide a second time.
TEST_F(TableScreen, EveryDecisionStopsTheClock) {
  // The cursor is checked before Enter is pressed, so that the key surely answers the call and the
  // stopped clock is not that of a turn which never came.
  table.enter(enGame_Bid, kMe);
  ASSERT_EQ(screen.cursor(), TableCursor::Call);
  press({Enter});
  EXPECT_FALSE(clockRuns());

  // Another seat is the landlord here, and the own player still has a doubling decision to make.
  table.setLandlord(kLeft);
  table.enter(enGame_Double, kLeft);
  ASSERT_EQ(screen.cursor(), TableCursor::Double);
  press({Enter});
  EXPECT_FALSE(clockRuns());

  table.startPlay(kMe);
  ASSERT_TRUE(clockRuns());
  // The cards are put straight into the list of chosen ones, so the play does not depend on
  // touches or on the layout of the hand.
  view.m_lstReadyOutCards = SampleTable::cards("3");
  ASSERT_TRUE(view.OnBtnOutcard());
  EXPECT_FALSE(clockRuns());
  // Waits beyond the time allowed for a play. A clock that was merely hidden would run out in this
  // span and switch auto-play on.
  wait(view.m_sServerConfig.wOutCardTime + 2);
  EXPECT_FALSE(view.GetAutoPlay());
}

// A toast that the bidding left, a refusal among them, goes for every seat once the doubling starts and
// again on the first turn to play.
TEST_F(TableScreen, TheDoublingAndTheFirstTurnEndEverySeatsToast) {
  // Both roles are played through, since the screen shows a different text to the landlord and to
  // the others during the doubling.
  for (const int landlord : {kMe, kLeft}) {
    table.setLandlord(landlord);
    // The toast is given 5 seconds and the test itself waits nowhere in the loop, so it is the
    // change of phase that ends it and not its own time.
    screen.getLayerMark()->showTip("没有足够的金豆抢地主", 5);
    table.enter(enGame_Double, landlord);
    EXPECT_FALSE(shows("没有足够的金豆抢地主")) << landlord;
    // Only the landlord is told to wait for the two others; with the landlord on the left the same
    // text must be absent.
    EXPECT_EQ(shows("等待另外2个玩家加倍"), landlord == kMe);

    screen.getLayerMark()->showTip("没有足够的金豆超级加倍", 5);
    table.startPlay(landlord);
    EXPECT_FALSE(shows("没有足够的金豆超级加倍")) << landlord;
  }
}

TEST_F(TableScreen, EveryDoubleDecisionReachesTheBadgesAndOnlyADoubleTheHead) {
  table.enter(enGame_Double, kMe);
  const auto headBadges = [&] { return frames(screen.getLayerHead()); };
  // Taken once the doubling has begun, so that a later difference comes from the messages below
  // and not from entering the phase.
  const std::vector<std::string> before = headBadges();
  view.OnGameMessage(kLeft, wire::GameMsg::JiaBei, wire::bytesOf(wire::kNoDouble));
  EXPECT_THAT(frames(screen.getLayerBid()), Contains("bujiabeitip.png"));
  EXPECT_EQ(headBadges(), before);
  EXPECT_EQ(view.player(kLeft).cbDoubleState, wire::kNoDouble);

  view.OnGameMessage(kRight, wire::GameMsg::JiaBei, wire::bytesOf(wire::kSuperDouble));
  EXPECT_THAT(frames(screen.getLayerBid()), Contains("jiabeitip.png"));
  EXPECT_NE(headBadges(), before);
  // A super double counts fourfold for the seat that chose it: with a table multiple of 3, the
  // right seat would stand at 12.
  EXPECT_EQ(view.getLogicPlayerBeiShu(kRight), 4 * view.m_sEnvironment.nMultiple);
}

TEST_F(TableScreen, AStatusReplayedDuringAHandKeepsItAndLeavingTheTableResetsIt) {
  table.startPlay(kMe);
  // As a server may tell it while the player finds the way back to a running hand.
  setMyStatus(wire::kUserFree);
  // The record passes through free and is back at playing before the screen hears of it, so the
  // screen must not take the detour for a departure.
  setMyStatus(wire::kUserPlaying);
  // The message names the user and nothing more. The same message after the hand gives another
  // outcome, because the record behind it has changed.
  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_EQ(view.m_sEnvironment.nGameState, enGame_OutCard);
  // The landlord holds 17 dealt cards and the 3 bottom cards. A reset of the table would have
  // emptied the hand.
  EXPECT_EQ(screen.getLayerMyCards()->cards().size(), 20u);

  table.finish(kMe);
  // This time the hand is over when the user becomes free, so the result has to close, the state
  // returns to free and the ready button comes back.
  setMyStatus(wire::kUserSeated);
  setMyStatus(wire::kUserFree);
  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_FALSE(screen.isResultShown());
  EXPECT_EQ(view.m_sEnvironment.nGameState, enGame_Free);
  EXPECT_TRUE(screen.getGameMenu()->readyItem->isVisible());
}

TEST_F(TableScreen, AHandThatGoesOnAfterAReconnectionKeepsItsAutoPlay) {
  table.startPlay(kLeft);
  setMyStatus(wire::kUserPlaying);
  screen.getLayerDelegate()->ShowDelegate();
  // The screen is put in the position of a player who has just come back: the entry is marked as a
  // reconnection and the wait overlay covers the table. The status message must lift the overlay
  // and leave hand and auto-play alone.
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Reconnect;
  screen.getWaitLayer()->begin();
  screen.getWaitLayer()->show();

  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_FALSE(screen.getWaitLayer()->isVisible());
  EXPECT_TRUE(view.GetAutoPlay());
  EXPECT_TRUE(screen.getLayerDelegate()->isVisible());
  EXPECT_EQ(view.m_sEnvironment.nGameState, enGame_OutCard);
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Chosen;
}

// During a hand Enter switches auto-play off before it answers a box; closing the text box is all it does.
TEST_F(TableScreen, EnterEndsAutoPlayBeforeItAnswersABoxButNotTheTextBox) {
  table.startPlay(kLeft);
  setMyStatus(wire::kUserPlaying);
  // Switches auto-play on afresh for each case, opens the boxes, presses Enter once and tells
  // whether auto-play outlived it. On the way it checks that the overlay and the controller's flag
  // agree.
  const auto autoPlayAfterEnter = [&](const std::function<void()>& openBox) {
    screen.getLayerDelegate()->ShowDelegate();
    openBox();
    press({Enter});
    EXPECT_EQ(screen.getLayerDelegate()->isVisible(), view.GetAutoPlay());
    return view.GetAutoPlay();
  };
  EXPECT_TRUE(autoPlayAfterEnter([&] { screen.getLayerMsgBoxTip()->show("a notice"); }));
  EXPECT_FALSE(screen.getLayerMsgBoxTip()->isVisible());

  // One Enter does two things here: it ends auto-play and also answers the question about leaving.
  EXPECT_FALSE(autoPlayAfterEnter([&] { screen.getGameMenu()->tuichuClick(); }));
  EXPECT_FALSE(screen.isYesOrNoShown()) << "Enter on its no stays at the table";

  // The text box goes first, even under another box.
  EXPECT_TRUE(autoPlayAfterEnter([&] {
    screen.getLayerMsgBoxTip()->show("a notice");
    screen.getGameMenu()->tuichuClick();
  }));
  EXPECT_FALSE(screen.getLayerMsgBoxTip()->isVisible());
  EXPECT_TRUE(screen.isYesOrNoShown());
  // The first Enter was spent on the text box, so the question and auto-play are both still there
  // for this second one.
  press({Enter});
  EXPECT_FALSE(screen.isYesOrNoShown());
  EXPECT_FALSE(view.GetAutoPlay());

  // Left moves the hand from reconnecting to the way back to the rooms, so the Enter that ends
  // auto-play also leaves the table.
  EXPECT_FALSE(autoPlayAfterEnter([&] {
    screen.onRoomConnectTimeOut();
    press({Left});
  }));
  ASSERT_NE(Director::get().nextScene(), nullptr);
  EXPECT_EQ(Director::get().nextScene()->tag(), UI_Room);
}

TEST_F(TableScreen, ANewTableForAHandUnderWayShowsTheBottomCardsThatWereKnown) {
  table.startPlay(kMe);
  // The hand is still under way but no chair has the turn, so the new screen cannot lean on a
  // player's turn to fill itself.
  table.enter(enGame_LastOutCard, kNoChair);
  setMyStatus(wire::kUserPlaying);
  Director::get().replaceScene(SceneNetGame::scene());
  // The new scene takes over during a step; a step of no length lets that happen without moving
  // any clock on.
  Director::get().step(0);
  // The controller now points at the new screen. The check below makes sure of it, for the old
  // screen had the bottom cards already and would pass for the wrong reason.
  SceneNetGame& again = *view._pUI;
  ASSERT_NE(&again, &screen);

  const std::vector<std::string> shown = frames(again.getLayerSmallCard());
  for (const SSlandlordCard& card : view.m_sEnvironment.lstDiPai)
    EXPECT_THAT(shown, Contains(MyCard::GetSmallCardImageByIndex(card)));
}

TEST_F(TableScreen, ReadyWaitsForTheOthersUnderATipUntilTheTableIsFull) {
  const auto tipPictures = [&] { return frames(screen.getLayerMark()); };
  // Every seat is still taken, so being ready hides the button and there is nobody to wait for.
  setMyStatus(wire::kUserReady);
  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_THAT(tipPictures(), Not(Contains("Tips_system_supei.png")));
  EXPECT_FALSE(screen.getGameMenu()->readyItem->isVisible());

  // With the right seat emptied, the same message must now bring up the waiting tip.
  UserManager::getUserManager()->users()[kRight]->clear();
  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_THAT(tipPictures(), Contains("Tips_system_supei.png"));

  // The seat is still empty, but a player who came by shaking gets a text about friends nearby.
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Shake;
  screen.onNetUserStatus({.dwUserDBID = me().dbid});
  EXPECT_TRUE(shows("等待附近的好友摇一摇一起游戏..."));
}

TEST_F(TableScreen, BackDuringAHandRefusesToLeaveOnlyWhenPressedTwiceInQuickSuccession) {
  table.enter(enGame_Bid, kLeft);
  // Gaps in milliseconds between two presses. The refusal comes at 51 and 299 but not at 40 or
  // 300, so the window opens somewhere above 40 and closes right after 299.
  for (const auto& [gap, refused] : {std::pair{40, false}, {51, true}, {299, true}, {300, false}}) {
    press({Back});
    // Clock and director move on by the same gap in a single step, 40 ms being 0.04 s, so the
    // presses lie exactly that far apart.
    Clock::advance(std::chrono::milliseconds(gap));
    Director::get().step(static_cast<float>(gap) / 1000);
    press({Back});
    wait(0.3f);
    EXPECT_EQ(shows("牌局还未结束，不能退出游戏！"), refused) << gap;
    // Lets the toast go and keeps the last press of this pair from counting as the first of the
    // next.
    wait(3);
  }
  EXPECT_EQ(Director::get().nextScene(), nullptr);
}

TEST_F(TableScreen, TheHandStaysOnTheTooFewBeansButtonWhateverTheArrows) {
  table.startPlay(kLeft);
  screen.onNetUserBuyGoldTip();
  const HandSprite& hand = *child<HandSprite>();
  // Measured once, before any arrow: each key has to leave the hand on this very spot.
  const Rect button = screen.getLayerMsgBoxYesOrNo()->confirmButton()->worldBox();
  for (const Key arrow : {Left, Up, Right, Down}) {
    press({arrow});
    EXPECT_EQ(screen.cursor(), TableCursor::TooFewBeans);
    EXPECT_TRUE(hand.isShown() && hand.worldBox().overlaps(button)) << static_cast<int>(arrow);
  }
}

TEST_F(TableScreen, OnlyAHighlightedToastHasABackground) {
  screen.onChangeMyProp({.cbPropID = 3, .lChange = -1, .cbPrizeKind = 2, .lPrizeAmount = 5000});
  // The toast must be there first, or the missing background would prove nothing.
  ASSERT_TRUE(shows("恭喜，您从金宝箱中开出5000金豆奖励！\n再打0局即可再获得一个宝箱。"));
  EXPECT_THAT(frames(&screen), Not(Contains("tipback.png")));

  screen.showTip("牌局还未结束，不能退出游戏！", 2, {}, true);
  EXPECT_THAT(frames(&screen), Contains("tipback.png"));
}

TEST_F(TableScreen, TheConnectionLostBoxHasOneButtonAndTheHandAlsoPointsBackToTheRooms) {
  table.startPlay(kLeft);
  screen.onRoomConnectTimeOut();
  const LayerMsgBoxOnConnectClose& box = *screen.getLayerMsgBoxOnConnectClose();
  std::vector<const MenuItem*> buttons;
  // Walks the whole tree below the box with a stack of its own, as buttons may lie at any depth.
  // Items that are not shown are left out of the count.
  std::vector<const Node*> nodes{&box};
  while (!nodes.empty()) {
    const Node* node = nodes.back();
    nodes.pop_back();
    for (const auto& below : node->children()) nodes.push_back(below.get());
    if (const auto* item = dynamic_cast<const MenuItem*>(node); item && item->isShown())
      buttons.push_back(item);
  }
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->worldBox().centre(), ptp(640, 439));

  const HandSprite& hand = *child<HandSprite>();
  // The second Left has nowhere further to go and must stay. Only while the cursor is on
  // reconnecting does the hand touch the one button; on the way back it is shown beside it.
  for (const auto& [arrow, cursor] : {std::pair{Left, TableCursor::BackToRooms},
                                      {Left, TableCursor::BackToRooms},
                                      {Right, TableCursor::Reconnect},
                                      {Left, TableCursor::BackToRooms}}) {
    press({arrow});
    ASSERT_EQ(screen.cursor(), cursor);
    EXPECT_TRUE(hand.isShown());
    EXPECT_EQ(hand.worldBox().overlaps(buttons[0]->worldBox()), cursor == TableCursor::Reconnect);
  }
  EXPECT_EQ(hand.position(), ptp(400, 426));

  press({Enter});
  EXPECT_FALSE(box.isVisible());
  ASSERT_NE(Director::get().nextScene(), nullptr);
  EXPECT_EQ(Director::get().nextScene()->tag(), UI_Room);
}

// The own line too, with the longest caption that the record holds and the widest figures.
TEST_F(TableScreen, TheRankingKeepsEveryColumnInItsFrame) {
  // Row 0 carries the caption of the score column in its name; rows 1 to 10 are the players.
  std::vector<CMD_GR_Match_User_Rank_Info> rows(11);
  rows[0].szName.set("一个特别特别长的比赛积分栏目名称");
  // The own line is read from the match and not from the rows, so it has to be set before they
  // arrive.
  Match::getMatch()->myRank = {.lRank = 2'000'000'000, .lScore = -2'000'000'000};
  for (int32_t rank = 1; rank < 11; ++rank) {
    // Ten digits for ids and, with a minus sign, for scores. The largest id, 2,000,000,010, still
    // fits a signed 32-bit number.
    rows[rank] = {.lRank = rank, .dwUserID = 2'000'000'000 + rank, .lScore = -2'000'000'000 + rank};
    rows[rank].szName.set("一个名字特别特别长的斗地主高手");
  }
  screen.onMatchRecv10TopRank(rows);

  const RankingBox& box = *child<RankingBox>();
  const Rect frame = box.frameRect();
  std::vector<const Node*> nodes{&box};
  int labels = 0;
  while (!nodes.empty()) {
    const Node* node = nodes.back();
    nodes.pop_back();
    for (const auto& below : node->children()) nodes.push_back(below.get());
    if (!dynamic_cast<const TextNode*>(node)) continue;
    ++labels;
    const Rect cell = node->worldBox();
    // Two opposite corners are enough, since both boxes are upright rectangles.
    EXPECT_TRUE(frame.contains({cell.x, cell.y}) && frame.contains({cell.right(), cell.top()}))
        << dynamic_cast<const TextNode*>(node)->text();
  }
  // 45 labels in all. Without the count, a box that had built no labels would pass the loop above.
  EXPECT_EQ(labels, 4 * 11 + 1);
  // A text box: Back closes it, and it has no button of its own.
  EXPECT_THAT(frames(&box), Not(Contains("close0.png")));
  EXPECT_THAT(frames(&box), Contains("Cursor_0.png"));
}

}  // namespace
}  // namespace landlord
