/*
 * Covers the menu, the trays and the notices around the cards. Touches, keys and direct calls go
 * in, and the tests read the visible pictures, the shared data and the scene that is due next.
 * Badges and clocks follow the state that the sample table sends, and they move when a hand is
 * opened. Time is advanced by waiting, so the limits are tested from both sides.
 */
#include "TableLayerTest.h"
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/NetUser.h"
#include "core/store/IndexedKeys.h"
#include "engine/scene/Label.h"
#include "net/SysMsgQueue.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/GameOperation.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/notices/LayerMission.h"
#include "table/layers/notices/LayerSysMsg.h"
#include "table/layers/notices/LayerTimer.h"
#include "ui/pictures/Timer.h"

namespace landlord {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using ControlsTest = TableLayerTest;
using NoticesTest = TableLayerTest;

TEST_F(ControlsTest, ReadyWhileStandingAsksForASeatFirst) {
  GameMenu* menu = screen.getGameMenu();
  const SitTableInfo& pending = GlobalData::getGlobalData()->sitTableInfo;
  // Already seated, the player is ready at once and no request for a seat is left pending.
  tap(menu->readyItem->position());
  EXPECT_THAT(frames(menu), IsEmpty());
  EXPECT_EQ(pending.kind, enSitTableInfo::None);

  // A standing player's wish to be ready is kept with the request for a seat, to be met after
  // sitting down.
  NetUser::getMyNetUser()->status = wire::kUserFree;
  menu->readyClick();
  EXPECT_EQ(pending.kind, enSitTableInfo::SitThenReady);
}

TEST_F(ControlsTest, LeavingAHandAsksFirstAndThenRemembersToReconnect) {
  GlobalData* shared = GlobalData::getGlobalData();
  // These two values show what leaving does: the kept beans become the player's beans, and the
  // stored port is set to 0.
  shared->keptBeans = 777;
  setIntValueByKeyAndIndex("lastenterport", 0, 9000);
  table.startPlay(kLeft);

  screen.getGameMenu()->tuichuClick();
  // The question opens on No, so Enter alone would stay at the table. It takes Right to reach the
  // other answer.
  EXPECT_EQ(screen.cursor(), TableCursor::LeaveNo);
  EXPECT_EQ(Director::get().nextScene(), nullptr);

  press({Key::Right, Key::Enter});
  ASSERT_NE(Director::get().nextScene(), nullptr);
  EXPECT_EQ(Director::get().nextScene()->tag(), UI_Room);
  EXPECT_TRUE(shared->isReconnect);
  EXPECT_EQ(getIntValueByKeyAndIndex("lastenterport", 0, -1), 0);
  EXPECT_EQ(NetUser::getMyNetUser()->getBean(), 777);
}

TEST_F(ControlsTest, AutoPlayEndsWithATouchThatReachesNoButtonOrWithTheTable) {
  GameMenu* menu = screen.getGameMenu();
  menu->tuoguanClick();
  EXPECT_TRUE(view.GetAutoPlay());
  // The same tap that would make the player ready is used up by ending auto-play, so the button is
  // still there.
  tap(menu->readyItem->position());
  EXPECT_FALSE(view.GetAutoPlay());
  EXPECT_TRUE(menu->readyItem->isVisible());

  menu->tuoguanClick();
  // Setting up another table must end auto-play too, without any touch.
  const SampleTable next;
  EXPECT_FALSE(view.GetAutoPlay());
}

TEST_F(ControlsTest, TheTraySortsAndStaysOpenUntilATouchOutside) {
  table.startPlay(kLeft);
  screen.getGameMenu()->gongnengClick();
  // Touching a button in the tray must not count as a touch outside, so the tray is still open
  // after both taps.
  tap(ptp(680, 119));
  EXPECT_EQ(view.m_nSortType, kSortByGroups);
  tap(ptp(450, 119));
  EXPECT_TRUE(screen.getGameOperation()->isVisible());
  tap(ptp(640, 400));
  EXPECT_FALSE(screen.getGameOperation()->isVisible());
}

TEST_F(NoticesTest, ASeatWearsOneBadgeForItsLatestDecision) {
  LayerBid* badges = screen.getLayerBid();
  // Indexed by chair: the own seat is undecided, the left one has called and the right one has
  // passed.
  table.snapshot.cbCallState = {wire::kUndecided, wire::kBidCall, wire::kBidPass};
  table.snapshot.seats[kLeft].cbRobState = wire::kRobPass;
  table.enter(enGame_Rob, kMe);
  EXPECT_THAT(frames(badges), ElementsAre("jiaodizhu.png", "bujiao.png"));
  // The seat whose turn it is loses its badge, here the left one's call.
  table.enter(enGame_Rob, kLeft);
  EXPECT_THAT(frames(badges), ElementsAre("bujiao.png"));
  // The left seat's rob pass was set from the start but shows only now that its mark is undecided,
  // and it takes the place of the call.
  table.snapshot.cbRobMark[kLeft] = wire::kUndecided;
  table.enter(enGame_Rob, kMe);
  EXPECT_THAT(frames(badges), UnorderedElementsAre("buqiang.png", "bujiao.png"));

  badges->clear();
  // Four calls leave two badges: an undecided seat gets none, and the right seat's second answer
  // replaces its first.
  badges->setJiaBei(kLeft, wire::kDoubleUndecided);
  badges->setJiaBei(kNoChair, wire::kDouble);
  badges->setJiaBei(kRight, wire::kSuperDouble);
  badges->setJiaBei(kRight, wire::kNoDouble);
  EXPECT_THAT(frames(badges), ElementsAre("jiabeitip.png", "bujiabeitip.png"));
  // Without a seat, the badge keeps the place of a new toast.
  EXPECT_EQ(badges->children().at(0)->position(), Point{});
  EXPECT_EQ(badges->childByTag(kRight)->position(), changePoint(0.78f, 0.75f));
  wait(1.1f);
  EXPECT_THAT(frames(badges), IsEmpty());
}

TEST_F(NoticesTest, AnOpenHandMovesItsSeatsBadgeAndClock) {
  LayerBid* badges = screen.getLayerBid();
  LayerTimer* clock = screen.getLayerTimer();
  const Node& dial = *clock->children().at(0);
  table.snapshot.cbCallState = {wire::kUndecided, wire::kBidPass, wire::kBidPass};
  table.enter(enGame_Bid, kMe);
  EXPECT_EQ(badges->childByTag(kRight)->position(), changePoint(0.78f, 0.75f));

  for (wire::SnapshotSeat& seat : table.snapshot.seats) seat.bMingPai = 1;
  // The badges are placed when a state arrives, so the same state is sent again after opening the
  // hands.
  table.enter(enGame_Bid, kMe);
  EXPECT_EQ(badges->childByTag(kLeft)->position(), ptp(310, 150));
  EXPECT_EQ(badges->childByTag(kRight)->position(), ptp(660, 150));
  // The clock has open-hand places of its own, apart from those of the badges.
  for (const auto& [chair, place] :
       {std::pair{kLeft, ptp(295, 150)}, {kRight, changePoint(870.0f / 1280, 0.59f)}}) {
    clock->SetTimer(kTimerOtherPlay, 3, chair, true);
    EXPECT_EQ(dial.position(), place);
  }
}

TEST_F(NoticesTest, TheClockSurvivesAResumeAndExpiresASecondAfterZero) {
  LayerTimer* clock = screen.getLayerTimer();
  clock->SetTimer(kTimerOtherPlay, 3, kRight, true);
  wait(1.5f);
  // Resuming halfway must not start the three seconds again: the dial still shows 2.
  clock->onResume();
  const Node& dial = *clock->children().at(0);
  EXPECT_EQ(dial.position(), changePoint(0.82f, 0.8f));
  EXPECT_EQ(dynamic_cast<const TextNode&>(*dial.children().at(0)).text(), "2");
  // At 3.9 seconds the timer still exists and at 4.1 it is gone, which is the three seconds and
  // one more at zero.
  wait(2.4f);
  EXPECT_TRUE(clock->isTimerExist(kTimerOtherPlay));
  wait(0.2f);
  EXPECT_FALSE(clock->isTimerExist(kTimerOtherPlay));
  EXPECT_FALSE(dial.isVisible());
}

TEST_F(NoticesTest, TheMarqueeHoldsAShortTextAndScrollsALongOne) {
  const LayerSysMsg* marquee = screen.getLayerSysMsg();
  std::vector<std::string> shown;
  // Queues a text, waits up to twelve seconds for it to appear, and then measures how long it
  // stays, in steps of a tenth. The texts are read while it is showing, since they are wanted
  // after it has gone.
  const auto secondsOnShow = [marquee, &shown](const std::string& text) {
    CMD_CM_MB_Sys_Msg message;
    message.szText.set(text);
    SysMsgQueue::getSysMsgQueue()->onRecvSysMsg(message);
    for (int waited = 0; waited < 120 && !marquee->isVisible(); ++waited) wait(0.1f);
    shown = texts(marquee);
    float seconds = 0;
    for (; seconds < 200 && marquee->isVisible(); seconds += 0.1f) wait(0.1f);
    return seconds;
  };
  EXPECT_NEAR(secondsOnShow("欢迎\n光临"), 12, 0.3);
  EXPECT_THAT(shown, Contains("欢迎\n光临"));
  const std::string wide(100, 'W');
  // A long text travels the strip's 737 plus its own width, at 737 in 20 seconds. A text as wide
  // as the strip would take 40.
  EXPECT_NEAR(secondsOnShow(wide), (737 + Label::measure(wide, "Arial", 24)) / 737 * 20, 0.3);
}

TEST_F(NoticesTest, TheMissionBoxOpensWithARowForEachLine) {
  LayerMission* box = screen.getLayerMission();
  // The first click only asks for the text; the box waits for it to arrive.
  screen.getGameMenu()->openBoxClick();
  EXPECT_TRUE(box->isRequested);
  EXPECT_FALSE(box->isVisible());
  // The line break at the end opens a third, empty row.
  box->setText("一\n二\n");
  EXPECT_FALSE(box->isRequested);
  EXPECT_THAT(frames(box), testing::Contains("missionboxline.png").Times(3));
  // The box is open by now, so the same button closes it.
  screen.getGameMenu()->openBoxClick();
  EXPECT_FALSE(box->isVisible());

  // A text that nobody asked for is not shown, not even over one that was.
  GlobalData::getGlobalData()->missionText = "三";
  screen.onCMD_CM_SPC_SysMsg({.dwMsgID = SYSMSGTYPE_MISSION}, "三");
  EXPECT_FALSE(box->isVisible());
  // Opened without a new request, the box keeps its earlier text when another one arrives.
  box->Show();
  screen.onCMD_CM_SPC_SysMsg({.dwMsgID = SYSMSGTYPE_MISSION}, "三");
  EXPECT_THAT(texts(box), Not(Contains("三")));
}

}  // namespace
}  // namespace landlord
