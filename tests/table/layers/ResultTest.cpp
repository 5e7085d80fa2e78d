/*
 * Checks the panel shown at the end of a hand: outcome pictures, multiples, scores, prizes and the
 * choice between quitting and continuing. Tests prepare the snapshot or global data first, because
 * finishing the hand is what fills the panel, and then read back the visible frames and texts.
 * Prize tests go on from there by feeding the panel a box and a server answer. The layout tests
 * open tables of their own at several widths and compare the drawn rectangles in window
 * coordinates. Animated parts advance only through wait().
 */
#include "core/GlobalData.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/result/ScoreItem.h"
#include "table/layers/seats/HeadItem.h"
#include "table/layers/seats/LayerHead.h"
#include "tests/table/layers/TableLayerTest.h"

namespace landlord {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class Result : public TableLayerTest {
 protected:
  // Snapshot fields such as bFlee or nMatchScore must be set before this call, as the panel takes
  // them in when the hand finishes.
  void endHand(int landlord, int winner) {
    table.startPlay(landlord);
    table.finish(winner);
  }

  /// The digits of the base score, the bombs and the multiple, in a row.
  std::string figures() const {
    std::string digits;
    // A name as long as "0.png" has a single character before its extension, so "green1.png" and
    // the banners drop out and front() is the digit itself.
    for (const std::string& frame : frames(&panel))
      if (frame.size() == std::string_view("0.png").size()) digits += frame.front();
    return digits;
  }

  // One panel serves every hand played on the fixture's table, so a second finish() also shows
  // whether the first left anything behind.
  GameResult& panel = *screen.getGameResult();
};

TEST_F(Result, NamesThePlayersSideAndOutcomeAndSumsTheFarmersMultiplesForTheLandlord) {
  // The figures read as base 100, 2 bombs and the multiple. A bomb multiple of 4 is two doublings,
  // hence the 2. For a landlord the farmers add up: 3 x 1 for the left plus 3 x 2 for the right is
  // 9. For a farmer only the own 3 counts.
  table.snapshot.nMultiple = 3;
  view.m_cPlayers[kRight].cbDoubleState = 2;
  table.snapshot.sGameEndInfor.cbBombMultiple = 4;
  const struct {
    int landlord, winner;
    const char *banner, *figures;
    bool won;
  } cases[] = {{kMe, kMe, "R_LordWin.png", "10029", true},
               {kMe, kLeft, "R_LordLost.png", "10029", false},
               {kLeft, kRight, "R_Farmerwin.png", "10023", true},
               {kLeft, kLeft, "R_Farmmerlost.png", "10023", false}};
  // The same panel is filled four times, wins and losses in turn, so a light or stamp left over
  // from a win would fail the loss that follows.
  for (const auto& hand : cases) {
    SCOPED_TRACE(hand.banner);
    table.snapshot.cbLandlordChair = static_cast<uint8_t>(hand.landlord);
    table.finish(hand.winner);
    EXPECT_THAT(frames(&panel), IsSupersetOf({hand.banner, hand.won ? "Result_win.png" : "Result_lose.png"}));
    EXPECT_THAT(frames(&panel), Contains("zoumadengyellow.png").Times(hand.won ? 2 : 0));
    EXPECT_EQ(figures(), hand.figures);
  }
}

TEST_F(Result, AFlightShowsOnlyScoresAndButtons) {
  table.snapshot.seats[kLeft].bFlee = 1;
  endHand(kLeft, kMe);
  // MatchesRegex has to match the whole frame name, so a banner, a stamp or a multiple's digit
  // such as "2.png" fails here.
  EXPECT_THAT(frames(&panel), testing::Each(testing::MatchesRegex("(red|green|continue|R_tuichu|Cursor).*")));
  EXPECT_THAT(texts(&screen), Contains("有玩家逃跑，游戏结束"));
}

TEST_F(Result, AMatchShowsMatchScoresAndNoSumOverflows) {
  Match::getMatch()->setMatchType(enStationMatchType::Knockout);
  // Match score and bean cost are added together: 2 x 2147483647 = 4294967294 and 2 x -2147483648
  // = -4294967296. Neither fits in 32 bits, so the sum has to be made in a wider type.
  table.snapshot.seats[kMe].nMatchScore = table.snapshot.seats[kMe].nBeanCost = INT32_MAX;
  table.snapshot.seats[kLeft].nMatchScore = table.snapshot.seats[kLeft].nBeanCost = INT32_MIN;
  endHand(kMe, kMe);
  panel.jieSuanXiangQingClick();
  EXPECT_THAT(texts(&panel), IsSupersetOf({"+4294967294", "-4294967296"}));
}

TEST_F(Result, DigitsRollUpToTheirValues) {
  ScoreItem& score = *screen.addChild(ScoreItem::create(-150));
  // Before play() a negative score shows its sign and no digits.
  EXPECT_THAT(frames(&score), ElementsAre("greenminus.png"));
  score.play();
  // Halfway through, the row reads 120 on its way to 150.
  wait(0.5f);
  EXPECT_THAT(frames(&score), ElementsAre("greenminus.png", "green1.png", "green2.png", "green0.png"));
  wait(1);
  // The sign takes index 0 and the 1 index 1, so index 2 is the tens digit, now at its final 5.
  EXPECT_EQ(frames(&score)[2], "green5.png");

  // Zero has no sign, and its one digit is there at once without any waiting.
  score.setScore(0);
  score.play();
  EXPECT_THAT(frames(&score), ElementsAre("green0.png"));
}

TEST_F(Result, TheRemoteChoosesBetweenQuitAndContinue) {
  endHand(kMe, kMe);
  press({Key::Up});
  EXPECT_EQ(panel.focus(), GameResult::Focus::Quit);
  // Right takes the focus back from Quit, so Enter continues: the panel closes and no other scene
  // is queued.
  press({Key::Right, Key::Enter});
  EXPECT_FALSE(panel.isVisible());
  EXPECT_EQ(Director::get().nextScene(), nullptr);
  // The panel is hidden by now, so Left must no longer move its focus.
  press({Key::Left});
  EXPECT_EQ(panel.focus(), GameResult::Focus::Continue);
}

TEST_F(Result, KeysThatAnswerTheLeaveQuestionDoNotReachThePanel) {
  table.startPlay(kMe);
  screen.getGameMenu()->tuichuClick();
  // The hand ends while the leave question is still open. The panel may appear beneath it but must
  // not show a cursor, as the keys still belong to the question.
  table.finish(kMe);
  EXPECT_THAT(frames(&panel), Not(Contains(HasSubstr("Cursor"))));

  // Both keys go to the question. If Left reached the panel, the focus would no longer be on
  // Continue.
  press({Key::Left, Key::Enter});
  wait(0.1f);
  EXPECT_FALSE(screen.isCovered());
  EXPECT_EQ(panel.focus(), GameResult::Focus::Continue);
  EXPECT_THAT(frames(&panel), Contains(HasSubstr("Cursor")));
}

TEST_F(Result, TheDetailsCountOnlyAFarmersOwnDoublingAndGoWithThePanel) {
  table.snapshot.sGameEndInfor = {
      .cbRobMultiple = {2, 3, 1}, .cbDoubleMultiple = {2, 1, 4}, .cbBombMultiple = 8, .cbSpring = 4};
  GlobalData::getGlobalData()->missionText = "再打3局";
  endHand(kLeft, kMe);
  panel.jieSuanXiangQingClick();
  // The details are already open when the text changes, so the system message has to refresh them
  // in place.
  GlobalData::getGlobalData()->missionText = "再打2局";
  screen.onCMD_CM_SPC_SysMsg({.dwMsgID = SYSMSGTYPE_MISSION}, {});
  EXPECT_THAT(texts(&panel), Contains("再打2局"));
  std::vector<std::string> multiples = texts(&panel);
  // Only the texts beginning with X are kept, which lets ElementsAre check the number and the
  // order of the multiples without the scores and the mission line.
  std::erase_if(multiples, [](const std::string& text) { return !text.starts_with('X'); });
  EXPECT_THAT(multiples, ElementsAre("X8", "X6", "X1", "X4", "X2", "X1"));
  EXPECT_THAT(frames(&panel), Contains("farmerwinbig.png").Times(2));

  press({Key::Enter});
  EXPECT_FALSE(panel.isVisible());
  // Closing the panel must close the details too, otherwise their continue picture would show
  // again with the next result.
  table.finish(kMe);
  EXPECT_THAT(frames(&panel), Not(Contains("js_continue.png")));
}

TEST_F(Result, AHeldBoxGivesWayToItsPrize) {
  endHand(kMe, kMe);
  panel.continuePlay20Set(Property::kGoldBox);
  // Lets the box animation get going before its frames are read.
  wait(1.5f);
  EXPECT_THAT(frames(&panel), IsSupersetOf({"baoxiang_gold.png", "shake_logo0.png"}));

  panel.onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizePhoneCredit, .lPrizeAmount = 5});
  // ElementsAre with one matcher also demands that the prize line is the panel's only visible
  // text.
  EXPECT_THAT(texts(&panel), ElementsAre(HasSubstr("从金宝箱中开出5元话费")));
  EXPECT_THAT(frames(&panel), AllOf(Contains("continue0.png"), Not(Contains("baoxiang_gold.png"))));
  EXPECT_TRUE(Match::getMatch()->rewardPending);
}

TEST_F(Result, APrizeWithNoBoxHeldKeepsTheStampAndNamesNoBox) {
  endHand(kMe, kMe);
  // No box was set beforehand, so the text speaks of a box without its kind. The win stamp stays
  // while the banner makes room.
  panel.onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizeBeans, .lPrizeAmount = 300});
  EXPECT_THAT(texts(&panel), Contains(HasSubstr("您从宝箱中开出300金豆奖励")));
  EXPECT_THAT(frames(&panel), AllOf(Contains("Result_win.png"), Not(Contains("R_LordWin.png"))));
}

/// The bean rows that show, lowest first: the own seat's is the lowest.
std::vector<const ScoreItem*> shownScores(const GameResult& panel) {
  std::vector<const ScoreItem*> rows;
  for (const auto& child : panel.children())
    if (const auto* row = dynamic_cast<const ScoreItem*>(child.get()); row && row->isVisible())
      rows.push_back(row);
  std::ranges::sort(rows, {}, [](const ScoreItem* row) { return row->position().y; });
  return rows;
}

/// The plates of the prize text and digits, which are the panel's own strips.
std::vector<Rect> prizePlates(const GameResult& panel) {
  std::vector<Rect> plates;
  for (const auto& child : panel.children())
    if (const auto* strip = dynamic_cast<const Sprite*>(child.get());
        strip && strip->isVisible() && strip->frameName() == "result_strip.png")
      plates.push_back(strip->worldBox());
  return plates;
}

TEST_F(Result, APrizeLeavesTheOpenHandsInViewAndItsDigitsOffTheStampsGold) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    SampleTable sample = tableOfWidth(width);
    sample.setHand(kLeft, "2QQ9874");
    sample.setHand(kRight, "JJT77653");
    sample.startPlay(kMe);
    sample.finish(kMe);
    GameResult& shown = *sample.screen().getGameResult();
    // The boxes are taken once, after the hand has ended and the other two hands lie open; the
    // prize steps below are measured against them.
    std::vector<Rect> hands;
    for (const auto& child : sample.screen().getLayerSmallCard()->children())
      if (dynamic_cast<const SmallHandCard*>(child.get())) hands.push_back(drawnBox(child.get()));
    ASSERT_EQ(hands.size(), 2u);

    // A prize with no box held, over the stamp; then a held box and its prize.
    shown.onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizeBeans, .lPrizeAmount = 25000});
    for (const bool held : {false, true}) {
      SCOPED_TRACE(held ? "held" : "not held");
      if (held) {
        shown.continuePlay20Set(Property::kGoldBox);
        wait(1.5f);
        for (const Rect& plate : prizePlates(shown))
          for (const Rect& hand : hands) EXPECT_FALSE(plate.overlaps(hand));
        shown.onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizeBeans, .lPrizeAmount = 25000});
      }
      const std::vector<Rect> plates = prizePlates(shown);
      ASSERT_EQ(plates.size(), 2u);
      for (const Rect& plate : plates)
        for (const Rect& hand : hands) EXPECT_FALSE(plate.overlaps(hand));
      ASSERT_THAT(shownScores(shown), testing::SizeIs(1));
      const Rect digits = drawnBox(shownScores(shown).front());
      // A plate that holds both the lower left and the upper right corner holds the whole row.
      // Both corners must lie in the same plate, so digits spread over two plates fail.
      EXPECT_TRUE(std::ranges::any_of(plates, [&digits](const Rect& plate) {
        return plate.contains({digits.x, digits.y}) && plate.contains({digits.right(), digits.top()});
      }));
    }
  }
}

TEST_F(Result, AFiveFigureOwnLossEndsBeforeTheMarkOfAShownHand) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    SampleTable sample = tableOfWidth(width);
    // A shown hand puts the mark beside the own head, and the high multiple and doubling make the
    // landlord's loss a long number.
    sample.snapshot.seats[kMe].bMingPai = 1;
    CGameView::getGameView()->m_cPlayers[kMe].cbDoubleState = 4;
    sample.snapshot.nMultiple = 64;
    sample.startPlay(kMe);
    sample.finish(kLeft);
    const Node& mark = *sample.screen().getLayerHead()->head(kMe)->mingSprite;
    // Without a visible mark the overlap check below would prove nothing.
    ASSERT_TRUE(mark.isVisible());
    const Rect loss = drawnBox(shownScores(*sample.screen().getGameResult()).front());
    EXPECT_FALSE(loss.overlaps(mark.worldBox()));
    // A long number must not avoid the mark by running off the left edge of the window.
    EXPECT_GE(loss.x, 0);
  }
}

TEST_F(Result, ContinuingCallsOffAPendingChangeOfTable) {
  // A reference, so each check below reads the request as it stands after the wait.
  const SitTableInfo& request = GlobalData::getGlobalData()->sitTableInfo;
  endHand(kMe, kMe);
  panel.DelayChangeTable();
  panel.continueClick();
  wait(6);
  EXPECT_EQ(request.kind, enSitTableInfo::None);
  // The same call without continuing does send the request within six seconds, which shows that
  // the first wait was long enough to catch one.
  panel.DelayChangeTable();
  wait(6);
  EXPECT_EQ(request.kind, enSitTableInfo::ChangeTable);
}

}  // namespace
}  // namespace landlord
