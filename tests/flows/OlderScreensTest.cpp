#include "account/panel/UserInfo.h"
#include "core/GlobalData.h"
#include "core/host/HostAnswers.h"
#include "core/pay/BuyRecordManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Settings.h"
#include "engine/scene/Layout.h"
#include "engine/scene/TextField.h"
#include "hall/older/LayerNetRoomList.h"
#include "hall/older/LayerRoom.h"
#include "hall/older/SceneTest.h"
#include "shop/LayerActive.h"
#include "shop/RedStoneDuiHuanMsgBox.h"
#include "shop/older/LayerShopRecord.h"
#include "tests/flows/HallFlow.h"
#include "tests/support/LogWatch.h"
#include "ui/animation/HandSprite.h"

namespace landlord {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class OlderScreens : public HallFlow {
 protected:
  // Enters the hall with the profile first, then opens the sample on top of it. The found screen
  // is dereferenced unchecked, so Screen has to be a type that the sample really puts in the
  // scene.
  template <class Screen>
  Screen& open(const std::string& sample, const std::string& profile = {}) {
    toHall(profile).open(sample);
    return *driver->find<Screen>();
  }

  // The tap must attach a text field, which then has its whole text replaced. The ASSERT leaves
  // only fill() when it fails; the calling test runs on with its next step.
  void fill(Point field, std::string_view text) {
    driver->tap(field);
    ASSERT_TRUE(Input::attachedField());
    Input::attachedField()->setString(text);
  }

  // Fills the code and its repetition, then taps the send button. The short wait stays well below
  // the answer delay of 2 used by the first test, so that test can still see the waiting message.
  void sendCode(std::string_view code, std::string_view repeated) {
    fill({658, 306}, code);
    fill({658, 354}, repeated);
    driver->tap(Point{576, 519});
    driver->wait(0.1);
  }
};

TEST_F(OlderScreens, AGiftCodeIsSentOnlyWhenTypedTwiceAndCreditedOnce) {
  open<LayerActive>("LayerActive", R"({"giftCode": {"amount": 1001, "delay": 2}})");
  const int32_t beans = me().beans;
  // An activation result is already lying in the settings before any code is sent. The final sum
  // of beans + 1001 holds only if this one credits nothing.
  Settings::setText(HostAnswers::kActivationResultKey, "9000");
  Settings::setBool(HostAnswers::kIsReturnActivationKey, true);

  // An empty repetition brings no mismatch message, yet sends nothing either. The next attempt
  // differs only in letter case, and that counts as a mismatch.
  sendCode("AB12", "");
  EXPECT_FALSE(driver->shows("不一致"));
  sendCode("AB12", "ab12");
  EXPECT_TRUE(driver->shows("不一致"));
  EXPECT_THAT(driver->host().calls("makeActivation"), IsEmpty());

  sendCode("AB12", "AB12");
  EXPECT_FALSE(driver->shows("不一致"));
  EXPECT_TRUE(driver->shows("正在等待"));
  EXPECT_THAT(driver->host().calls("makeActivation").at(0).arguments,
              ElementsAre(me().getDBIDbyString(), "AB12"));
  driver->wait(3);
  EXPECT_TRUE(driver->shows("1001金豆"));
  EXPECT_EQ(me().beans, beans + 1001);

  // Closing hides the layer but keeps it in the scene, which is why find() may still be
  // dereferenced. The text field must let go of the input as well, and the hall behind must show
  // the new balance.
  driver->tap(Point{901, 581});
  EXPECT_FALSE(Input::attachedField());
  EXPECT_FALSE(driver->find<LayerActive>()->isVisible());
  EXPECT_THAT(driver->texts(), Contains(me().getBeanStr()));
}

TEST_F(OlderScreens, EveryOtherGiftCodeAnswerGivesAReasonAndNoBeans) {
  open<LayerActive>("LayerActive", R"({"giftCode": "none"})");
  const int32_t beans = me().beans;
  // These answers probe the edges of the amount. 1000 is refused, while 1001 is credited in the
  // test above. 2147483000 fits 32 bits but would overflow once added to a balance above 647, and
  // 99999999999 does not fit at all.
  const std::pair<const char*, const char*> answers[] = {{"netexception", "装载异常"},
                                                         {"200", "手机卡"},
                                                         {"100", "不存在"},
                                                         {"110", "已兑换"},
                                                         {"120", "未知原因"},
                                                         {"1000", "未知原因"},
                                                         {"2147483000", "未知原因"},
                                                         {"99999999999", "未知原因"},
                                                         {"-5000", "未知原因"},
                                                         {"", "未知原因"}};
  for (const auto& [answer, reason] : answers) {
    sendCode("X", "X");
    // The test hands in each answer itself, after the code was sent, so one open screen serves the
    // whole table.
    HostAnswers::returnActivation(answer);
    driver->wait(0.1);
    EXPECT_TRUE(driver->shows(reason)) << answer;
    EXPECT_EQ(me().beans, beans) << answer;
    // Neighbouring rows expect the same words, so a message still up from one row could satisfy
    // the check of the next.
    driver->wait(5);
  }
}

TEST_F(OlderScreens, APrizeNeedsANumberATickAndEnoughRubies) {
  using Box = RedStoneDuiHuanMsgBox;
  Box& box = open<Box>("RedStoneDuiHuanMsgBox");
  const auto tap = [&](int tag) { driver->tap(*box.button(tag)); };
  Match::getMatch()->contactKind = enStationMatchType::RubyMatch;
  // Empties the frames sent while entering the hall, so that the later checks count only what this
  // box sends.
  driver->server().takeReceivedFrames();
  const LogWatch log;

  // Ten digits are refused; the same number with an eleventh digit is accepted below.
  fill({781, 480}, "1380013800");
  tap(Box::kTagConfirm);
  EXPECT_TRUE(driver->shows("电话号码不符合规则"));
  fill({781, 480}, "13800138000");
  // One ruby short of the price. Neither prize may then lead to a frame, even with a valid number
  // in the field.
  me().rubies = 999;
  tap(Box::kTagSecondPrize);
  EXPECT_TRUE(driver->shows("您没有1000颗红宝石"));
  tap(Box::kTagFirstPrize);
  tap(Box::kTagConfirm);
  driver->wait(0.5);
  EXPECT_THAT(driver->server().takeReceivedFrames(), IsEmpty());

  me().rubies = 1000;
  // Both prizes are tapped in turn before confirming. The form carries 2, so the later tap
  // replaces the earlier choice.
  for (const int tag : {Box::kTagFirstPrize, Box::kTagSecondPrize, Box::kTagConfirm}) tap(tag);
  driver->wait(0.5);
  EXPECT_FALSE(box.isVisible());
  const auto frames = driver->server().takeReceivedFrames();
  // Stops here unless there is exactly one frame, since frames[0] is read next.
  ASSERT_THAT(frames, SizeIs(1));
  // The form is the tail of the frame; whatever precedes it is skipped by taking the last sizeof
  // bytes.
  const auto form =
      wire::read<CMD_GP_SaveUserContact>(wire::ByteSpan(frames[0]).last(sizeof(CMD_GP_SaveUserContact)));
  EXPECT_EQ(form->szPhone.raw(), "13800138000");
  EXPECT_EQ(form->cbPrizeChoice, 2);
  // The ten digits searched for are also the start of the eleven-digit number, so one search
  // covers both entries.
  EXPECT_THAT(log.text, Not(HasSubstr("1380013800"))) << "a phone number is personal";
}

TEST_F(OlderScreens, ARechargeCardBuysOnATapButNotOnASwipeOrTwice) {
  open<Layer>("LayerRecharge", R"({"payment": "none"})");
  const Point topLeftCard{440, 220};
  // Three drags that must not buy: a short one sideways, a long one downwards, and one that begins
  // elsewhere and ends on the card.
  driver->drag(topLeftCard, topLeftCard - Point{35, 0});
  driver->wait(1);
  driver->drag(topLeftCard, topLeftCard + Point{0, 140});
  driver->wait(1);
  driver->drag({900, 220}, topLeftCard);
  driver->wait(1);
  EXPECT_THAT(driver->host().calls("payFeeCallByCpp"), IsEmpty());

  for (int tap = 0; tap < 2; ++tap) {
    driver->tap(topLeftCard);
    driver->wait(1);
  }
  const auto payments = driver->host().calls("payFeeCallByCpp");
  ASSERT_THAT(payments, SizeIs(1));
  EXPECT_THAT(payments[0].arguments, Contains("15"));
}

TEST_F(OlderScreens, ANewPurchasePushesTheOldestRecordOut) {
  LayerShopRecord& records = open<LayerShopRecord>("LayerShopRecord");
  // The manager hears of the payment before the screen does, so the record exists when the screen
  // is told.
  BuyRecordManager::getBuyRecordManager()->onPayRet(false, 20);
  records.onPayRet(false);
  const auto texts = driver->texts();
  // Each record shows three texts, the last two being the amount and the result. The count stays
  // at the maximum, so the new record at the end has displaced one at the front.
  ASSERT_THAT(texts, SizeIs(3 * BuyRecordManager::kMaxRecords));
  EXPECT_THAT(texts.front(), testing::StartsWith("2024-03-02"));
  EXPECT_THAT(std::vector(texts.end() - 2, texts.end()), ElementsAre("20", "充值失败"));
}

TEST_F(OlderScreens, TheOlderRoomListIsWalkedWithTheRemote) {
  const LayerRoom& list = open<LayerRoom>("LayerRoom");
  using enum Key;
  // Each row goes on from where the row before it stopped. Down from tile 6 reaches quick enter
  // without turning the page, and Up then lands on 4, not back on 6; three steps left from there
  // give 1 and turn to page 0.
  const struct {
    std::vector<Key> keys;
    int focus, page;
  } walk[] = {{{Right, Right}, LayerRoom::kReturn, 0},
              {{Left, Left, Left, Left, Left}, LayerRoom::kShop, 0},
              {{Up, Left, Left}, LayerRoom::kHead, 0},
              {{Right, Right, Right, Right}, 4, 1},
              {{Right, Right, Right}, 6, 1},
              {{Down}, LayerRoom::kQuickEnter, 1},
              {{Up}, 4, 1},
              {{Left, Left, Left}, 1, 0}};
  for (const auto& step : walk) {
    for (const Key key : step.keys) driver->key(key);
    EXPECT_EQ(list.focus(), step.focus);
    EXPECT_EQ(driver->find<LayerNetRoomList>()->page(), step.page);
  }
  driver->key(Enter);
  EXPECT_EQ(RoomManager::getRoomManager()->chosenStation.getName(), "新手场");
  EXPECT_TRUE(isWaiting());
}

TEST_F(OlderScreens, AfterASwipeTheOlderRoomListEntersTheTileUnderTheHand) {
  const LayerRoom& list = open<LayerRoom>("LayerRoom");
  // Picks the hand by its parent, as a hand belonging to another layer would give the wrong
  // position.
  const Node& hand = *driver->findNode([](const Node& node) {
    return dynamic_cast<const HandSprite*>(&node) && dynamic_cast<const LayerRoom*>(node.parent());
  });
  const auto& tiles = driver->find<StationList>()->children();
  // The stations whose tiles lie under the hand's point, in view.
  const auto underHand = [&] {
    // The hand's position is relative to its parent, whereas hitTest() is given a point in world
    // space.
    const Point point = hand.parent()->convertToWorldSpace(hand.position());
    std::vector<int> under;
    for (const Ref<Node>& tile : tiles)
      if (static_cast<Layout&>(*tile->children().front()).widget("backgroundSprite").hitTest(point))
        under.push_back(tile->tag());
    return under;
  };
  const auto swipe = [&](float from, float to) {
    driver->drag({from, 350}, {to, 350});
    driver->wait(1);
  };
  using enum Key;
  // The second row presses no key, so the change from station 5 to 2 is the work of the swipe
  // alone.
  const struct {
    std::vector<Key> keys;
    float from, to;
    int station;
  } steps[] = {{{Up, Right, Right}, 1000, 500, 5}, {{}, 500, 1000, 2}, {{Left, Left}, 1000, 500, 3}};
  for (const auto& step : steps) {
    for (const Key key : step.keys) driver->key(key);
    swipe(step.from, step.to);
    // Demands exactly one tile under the hand, and that the focus names the same one; otherwise
    // Enter could open a station other than the one pointed at.
    EXPECT_THAT(underHand(), ElementsAre(step.station));
    EXPECT_EQ(list.focus(), LayerRoom::kFirstTile + step.station);
  }
  driver->key(Enter);
  EXPECT_EQ(RoomManager::getRoomManager()->chosenStation.getName(), "初级场(带癞子)");
}

TEST_F(OlderScreens, ATappedTileEntersItsOwnStation) {
  open<LayerRoom>("LayerRoom");
  driver->drag({1000, 350}, {500, 350});
  driver->wait(1);
  // The drag itself must not enter a station. The tap afterwards must go by the scrolled positions
  // of the tiles.
  EXPECT_FALSE(isWaiting());
  driver->tap(Point{450, 350});
  EXPECT_EQ(RoomManager::getRoomManager()->chosenStation.getName(), "初级场(带癞子)");
}

TEST_F(OlderScreens, TheOlderRoomListLeadsToTheRankingsAndTheGiftCode) {
  LayerRoom& list = open<LayerRoom>("LayerRoom");
  driver->tap(Point{148, 624});
  EXPECT_TRUE(driver->shows("近期将开放"));

  list.rankClick();
  EXPECT_TRUE(driver->find<UserInfo>()->isVisible());
  press({Key::Left, Key::Back});
  EXPECT_EQ(list.focus(), LayerRoom::kQuickEnter);
  ASSERT_EQ(driver->screen(), "rooms");

  list.activeClick();
  // This point lies over the room list, which must not take a tap while the gift code layer covers
  // it.
  driver->tap(Point{450, 250});
  EXPECT_FALSE(isWaiting());
  driver->tap(Point{901, 581});
  EXPECT_TRUE(rooms().getLayerRoomNew()->isVisible());
}

TEST_F(OlderScreens, TheTestScreenIgnoresTouchesUntilTheyAreSwitchedOn) {
  SceneTest& screen = open<SceneTest>("SceneTest");
  driver->tap(Point{640, 100});
  EXPECT_FALSE(driver->showsPicture("alarm0.png"));
  screen.registerTouches(0, true);
  driver->tap(Point{640, 100});
  EXPECT_TRUE(driver->showsPicture("alarm0.png"));

  // Counted just before the call, because requests may have been made earlier. The thread's
  // function is run directly on the test's own thread, so its request is recorded when it returns.
  const size_t requests = driver->host().calls("sendRequest").size();
  threadFunction(nullptr);
  EXPECT_THAT(driver->host().calls("sendRequest"), SizeIs(requests + 1));
}

}  // namespace
}  // namespace landlord
