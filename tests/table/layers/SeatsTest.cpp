/*
 * Checks what surrounds the cards: the three heads with their marks, chat and status, and the bar
 * with multiple, beans and match standing. Status tests change a user record and then notify the
 * heads; mark tests call the heads by chair number and look at which seat's head changed. Timed
 * pictures are sampled just before or after they are due to vanish, on the virtual clock. The
 * later tests build fresh tables at several window widths and compare rectangles, first asserting
 * that the compared parts are really there.
 */
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Assets.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/seats/HeadItem.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "tests/table/layers/TableLayerTest.h"
#include "ui/pictures/NumberItem.h"

namespace landlord {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Seats : public TableLayerTest {
 protected:
  // The index is a place in the list of users, not a chair. The two agree at the start, but a test
  // may move a user to another chair.
  static NetUser& user(size_t record) { return *UserManager::getUserManager()->users()[record]; }
  // The heads are handed only the id, so the record has to carry the new status before they are
  // notified.
  void changeStatus(NetUser& player, uint8_t status, uint8_t chair) {
    player.changeStatus({.dwUserDBID = player.dbid, .cbStatus = status, .cbChair = chair});
    heads.onNetUserStatus(player.dbid);
  }

  // Both nodes belong to the fixture's table. Tests that open a table of their own must take heads
  // and bar from that table's screen.
  LayerHead& heads = *screen.getLayerHead();
  LayerMark& bar = *screen.getLayerMark();
};

TEST_F(Seats, AHeadFollowsItsPlayersStatus) {
  EXPECT_THAT(frames(heads.head(kLeft)), Contains("ready_text.png"));
  changeStatus(user(kLeft), wire::kUserOffline, kLeft);
  EXPECT_THAT(frames(heads.head(kLeft)), AllOf(Contains("duanxian.png"), Not(Contains("ready_text.png"))));

  // A free player without a chair loses the head, while the own head stays even when its player is
  // free.
  changeStatus(user(kLeft), wire::kUserFree, NetUser::kUnsetChair);
  EXPECT_FALSE(heads.head(kLeft)->isVisible());
  changeStatus(user(kMe), wire::kUserFree, kMe);
  EXPECT_TRUE(heads.head(kMe)->isVisible());
}

TEST_F(Seats, TheOwnReadyTextStaysBesideTheHeadOnceAHandHasBeenPlayed) {
  const HeadItem& own = *heads.head(kMe);
  // Measured from the head's own origin, so the result does not depend on where the head stands.
  // It is worked out anew at each call.
  const auto readyOffset = [&own] {
    return own.readySprite->worldBox().centre() - own.convertToWorldSpace({});
  };
  table.startPlay(kMe);
  table.finish(kMe);
  // Back leaves the result panel and brings up the ready button, which Enter then presses.
  press({Key::Back});
  EXPECT_TRUE(screen.getGameMenu()->readyItem->isVisible());
  press({Key::Enter});
  changeStatus(user(kMe), wire::kUserReady, kMe);
  ASSERT_TRUE(own.readySprite->isVisible());
  // The text belongs a tenth of the window's width to the right of the head, 128 at a width of
  // 1280, and at the same height.
  EXPECT_NEAR(readyOffset().x, 0.1f * winSize().width, 0.01f);
  EXPECT_NEAR(readyOffset().y, 0, 0.01f);
}

TEST_F(Seats, TheLandlordsPuffGoesWhenItsFramesHaveRun) {
  HeadItem& right = *heads.head(kRight);
  right.changeToLord();
  EXPECT_THAT(frames(&right), Contains("changelord0.png"));
  // By now the puff frames must be gone and the figure's own "show" frames visible again.
  wait(0.9f);
  EXPECT_THAT(frames(&right), Not(Contains(testing::StartsWith("changelord"))));
  EXPECT_THAT(frames(&right), Contains(testing::StartsWith("show")));
}

TEST_F(Seats, MarksGoToTheChairsSeatAndAreClearedTogether) {
  const auto bare = frames(&heads);
  // With the own player on chair 2, chair 0 falls to the left seat and chair 1 to the right, so a
  // head picked by the bare chair number would be the wrong one.
  user(kMe).chair = 2;
  // The landlord is set on chair 1 and then on chair 0; the second call must also take the mark
  // off the right head.
  for (const uint8_t lord : {uint8_t{1}, uint8_t{0}}) {
    view.m_sEnvironment.cbLandlordChair = lord;
    heads.setLord();
  }
  heads.setLeftCard(0, 17);
  heads.setJiaBei(1, 4, false);
  // With true as its last argument the call must leave no doubling mark on the own head.
  heads.setJiaBei(2, 3, true);
  heads.setMingPai(2, false);
  EXPECT_THAT(frames(heads.head(kLeft)),
              AllOf(IsSupersetOf({"dizhu.png", "1.png", "7.png"}), Not(Contains("leftcardback.png"))));
  EXPECT_THAT(frames(heads.head(kRight)), AllOf(Contains("jiabei4.png"), Not(Contains("dizhu.png"))));
  EXPECT_THAT(frames(heads.head(kMe)), AllOf(Contains("mingpai2.png"), Not(Contains(HasSubstr("jiabei")))));

  // One clear() must bring back exactly the frames seen before any mark was set.
  heads.clear();
  EXPECT_EQ(frames(&heads), bare);

  // kNoChair stands for no seat, so the three calls below must change nothing.
  view.m_sEnvironment.cbLandlordChair = kNoChair;
  heads.setLord();
  heads.setLeftCard(kNoChair, 5);
  heads.onChat(kNoChair, "你好");
  EXPECT_EQ(frames(&heads), bare);
}

TEST_F(Seats, ChatShowsABubbleOrABareEmoticonUntilTheFirstLinesTimeIsUp) {
  // A line that is only an emoticon code shows the picture without a bubble.
  heads.onChat(kRight, "[71]");
  EXPECT_THAT(frames(heads.head(kRight)), AllOf(Contains("e1.png"), Not(Contains("chat_y.png"))));
  wait(1);
  // The second line arrives one second in and must be gone at 2.1 seconds, as it does not start
  // the time afresh.
  heads.onChat(kRight, "你好");
  EXPECT_THAT(frames(heads.head(kRight)), Contains("chat_y.png"));
  wait(1.1f);
  EXPECT_THAT(texts(heads.head(kRight)), Not(Contains("你好")));
}

TEST_F(Seats, TheHeadsDoNotBlink) {
  // A blink closes the eyes for a tenth of a second, at least once in four seconds.
  bool closed = false;
  // 500 frames of 0.02 seconds make ten seconds, more than two full blink periods, and a blink of
  // a tenth of a second would span about five frames.
  for (int frame = 0; frame < 500 && !closed; ++frame) {
    wait(0.02f);
    // testing::Value gives a plain bool instead of a failure, so the loop can stop at the first
    // closed eye.
    closed = testing::Value(frames(&heads), Contains(testing::EndsWith("_1.png")));
  }
  EXPECT_FALSE(closed);
}

TEST_F(Seats, ATapOnAHeadTellsAboutItsPlayerAndOneElsewhereEndsThat) {
  tap(heads.head(kMe)->position());
  EXPECT_THAT(texts(&heads),
              Contains(testing::MatchesRegex("  \n昵称: 玩家1024 会员状态: .*\n金豆: .* 所在地: "
                                             ".*\n所在地排名: .* 全国排名: .*\n")));
  // A tap on empty table ends the first text, so what the next check finds comes from the left
  // head alone.
  tap({640, 600});
  tap(heads.head(kLeft)->position());
  EXPECT_THAT(texts(&heads), Contains(AllOf(HasSubstr("金豆: 152600"), Not(HasSubstr("排名")))));
  tap({640, 600});
  EXPECT_THAT(texts(&heads), Not(Contains(HasSubstr("金豆"))));
}

TEST_F(Seats, OnlyAChangedMultipleWithAPicturePops) {
  // The frames are read before the wait, while a pop would still be showing. The wait then lets it
  // finish, so it cannot be taken for one of the next call.
  const auto pops = [this](int multiple) {
    view.m_sEnvironment.nMultiple = multiple;
    bar.setDifen(true);
    const bool popped = testing::Value(frames(&bar), Contains(HasSubstr("jiabei_")));
    wait(1.1f);
    return popped;
  };
  EXPECT_TRUE(pops(4));
  // The sequence covers each case: 4 is new and has a picture, the second 4 is no change, and 6
  // and 1024 are changes without a picture.
  EXPECT_FALSE(pops(4));
  EXPECT_FALSE(pops(6));
  EXPECT_THAT(frames(&bar), Contains("6.png"));
  EXPECT_FALSE(pops(1024));
  // A multiple without a picture must not even be asked for, or it would be listed as missing.
  EXPECT_THAT(Assets::missing(), IsEmpty());
}

TEST_F(Seats, AMatchsStandingReplacesProgressAndNameOnce) {
  Match::getMatch()->rubyInfo = {.cbBoxGames = 3, .cbBoxGamesNeeded = 200};
  bar.updateBean();
  bar.addRankButton();
  EXPECT_THAT(texts(&bar), IsSupersetOf({"3/200", "玩家1024", "36800"}));

  GlobalData::getGlobalData()->matchInfo.cbShowFigures = 1;
  GlobalData::getGlobalData()->accumulatedWins = 12;
  // Called once for the wins and again after the rank is known. The second call must update the
  // standing instead of adding another caption.
  bar.addRankButton();
  Match::getMatch()->myRank.lRank = 7;
  bar.addRankButton();
  // Refreshing the beans afterwards must not bring the player's name back.
  bar.updateBean();
  EXPECT_THAT(texts(&bar), AllOf(IsSupersetOf({"12", "7"}), Not(Contains("玩家1024"))));
  EXPECT_THAT(frames(&bar), Contains("B_CurPaiming.png").Times(1));
}

TEST_F(Seats, TheBarsCaptionsNarrowOnlyWhereTheyWouldMeet) {
  GlobalData::getGlobalData()->matchInfo.cbShowFigures = 1;
  for (const float width : {1059.0f, 1152.0f, 1280.0f}) {
    // The resolution has to be set before the table is built, since the layout is worked out for
    // the window it finds.
    Director::get().setDesignResolution({width, 720}, ResolutionPolicy::NoBorder);
    for (const bool match : {false, true}) {
      SampleTable sample;
      LayerMark& narrow = *sample.screen().getLayerMark();
      if (match) narrow.addRankButton();
      std::vector<const Sprite*> captions;
      for (const auto& child : narrow.children())
        if (const auto* caption = dynamic_cast<const Sprite*>(child.get());
            caption && caption->isVisible() && caption->frameName().starts_with("B_"))
          captions.push_back(caption);
      // Fewer than three captions would leave pairs unchecked below.
      ASSERT_EQ(captions.size(), 3);
      SCOPED_TRACE(testing::Message() << width << (match ? " in a match" : ""));
      // Neighbours are compared in child order, which therefore has to run from left to right.
      for (size_t i = 1; i < captions.size(); ++i)
        EXPECT_LE(captions[i - 1]->boundingBox().right(), captions[i]->boundingBox().x)
            << captions[i]->frameName();
      for (const Sprite* caption : captions) {
        const bool meets = caption->frameName() == "B_nicheng.png" || caption->frameName() == "B_jindou.png";
        // The equality works both ways: at the design width each caption keeps scale 1, while at
        // 1059 and 1152 those two must be scaled and the others must not.
        EXPECT_EQ(caption->scaleX() == 1, !meets || width == kDesignSize.width) << caption->frameName();
      }
    }
  }
}

TEST_F(Seats, TheOwnCountMissesARaisedFirstCardAndALongRightNameEndsInsideTheWindow) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    SampleTable sample = tableOfWidth(width);
    UserManager::getUserManager()->getUserByLogicChair(kRight)->setNickName("ALEXANDERWANG");
    sample.startPlay(kMe);
    // The name was changed on the record directly, so the head has to be told before it shows it.
    sample.screen().getLayerHead()->onNetUserStatus(
        UserManager::getUserManager()->getUserByLogicChair(kRight)->dbid);
    LayerMyCards& hand = *sample.screen().getLayerMyCards();
    ASSERT_EQ(hand.cards().size(), 20u);
    // Raises the leftmost card, the one that comes closest to the count.
    hand.cards().front()->onTouchOut();
    const HeadItem& own = *sample.screen().getLayerHead()->head(kMe);
    const Rect count = drawnBox(own.leftCardNumber);
    // An empty box would overlap nothing and let the checks below pass without a count.
    ASSERT_GT(count.width, 0);
    for (const MyCard* card : hand.cards()) EXPECT_FALSE(count.overlaps(card->worldBox()));
    EXPECT_FALSE(count.overlaps(drawnBox(own.nameLabel)));

    const HeadItem& right = *sample.screen().getLayerHead()->head(kRight);
    const Rect name = right.namePlate->worldBox();
    EXPECT_LE(name.right(), width);
    EXPECT_FALSE(name.overlaps(drawnBox(right.leftCardNumber)));
  }
}

TEST_F(Seats, ALandlordsDoubleMarkAndALongLeftNameLieClearOfTheMarkAndCountBesideThem) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    for (const int lord : {kMe, kLeft, kRight}) {
      SCOPED_TRACE(lord);
      // A fresh table for each landlord, so no mark of the previous round can be in the way.
      SampleTable sample = tableOfWidth(width);
      UserManager::getUserManager()->getUserByLogicChair(kLeft)->setNickName("ALEXANDERWANG");
      sample.startPlay(lord);
      LayerHead& seats = *sample.screen().getLayerHead();
      seats.onNetUserStatus(UserManager::getUserManager()->getUserByLogicChair(kLeft)->dbid);
      // All three seats are marked, so whichever is landlord has both marks side by side.
      for (const int chair : {kMe, kLeft, kRight}) seats.setJiaBei(chair, wire::kSuperDouble, false);
      const HeadItem& landlord = *seats.head(lord);
      ASSERT_TRUE(landlord.lordSprite->isVisible());
      EXPECT_FALSE(landlord.jiaBeiSprite->worldBox().overlaps(landlord.lordSprite->worldBox()));

      const HeadItem& left = *seats.head(kLeft);
      const Rect count = drawnBox(left.leftCardNumber);
      ASSERT_GT(count.width, 0);
      EXPECT_FALSE(left.namePlate->worldBox().overlaps(count));
      // The label is checked apart from its plate, as a long text may be drawn wider than the
      // plate behind it.
      EXPECT_FALSE(drawnBox(left.nameLabel).overlaps(count));
    }
  }
}

TEST_F(Seats, TheShakeRoomsWaitingLineMissesTheReadyTexts) {
  for (const float width : kWidths) {
    SCOPED_TRACE(width);
    // Set before the table is built, so that the screen comes up as a shake room with its waiting
    // line.
    RoomManager::getRoomManager()->enterType = enEnterRoomType::Shake;
    SampleTable sample = tableOfWidth(width);
    LayerHead& seats = *sample.screen().getLayerHead();
    for (const int chair : {kLeft, kRight}) {
      NetUser& player = *UserManager::getUserManager()->getUserByLogicChair(chair);
      // The status is written straight to the record, and the notice that follows makes the head
      // show its ready text.
      player.status = wire::kUserReady;
      seats.onNetUserStatus(player.dbid);
    }
    const LayerMark& mark = *sample.screen().getLayerMark();
    // Found by the start of its text, and still null if no visible label matches, which the
    // assertion below catches before the pointer is used.
    const Node* line = nullptr;
    for (const auto& child : mark.children())
      if (const auto* label = dynamic_cast<const TextNode*>(child.get());
          label && label->isVisible() && label->text().starts_with("等待附近的好友"))
        line = label;
    ASSERT_NE(line, nullptr);
    for (const int seat : {kLeft, kRight}) {
      ASSERT_TRUE(seats.head(seat)->readySprite->isVisible());
      EXPECT_FALSE(line->worldBox().overlaps(seats.head(seat)->readySprite->worldBox())) << seat;
    }
  }
}

TEST_F(Seats, ATimedTipPictureTakesTheTipLineWithIt) {
  bar.showTipLabel("等待");
  bar.showTipLabel("", {}, "Tips_no_card_out.png", 3);
  // 2.9 and then 3.1 seconds lie on either side of the three the picture was given.
  wait(2.9f);
  EXPECT_THAT(frames(&bar), Contains("Tips_no_card_out.png"));
  wait(0.2f);
  EXPECT_THAT(frames(&bar), Not(Contains("Tips_no_card_out.png")));
  EXPECT_THAT(texts(&bar), Not(Contains("等待")));
}

}  // namespace
}  // namespace landlord
