/*
 * Checks the traffic between the core and its host: what a call hands to FakeHost and writes to
 * the log, and what the host's answers change. Answers enter through HostAnswers or through a
 * manager's onRet() or onPayRet(), and take effect when deliver() or update() runs on the game
 * loop. A test therefore runs one of these before it looks at the state or at what the listener
 * received. Payments allow one open request at a time, while pictures are matched to their
 * requests by name.
 */
#include <thread>

#include "core/CommonFunction.h"
#include "core/host/DownLoadSprite.h"
#include "core/host/HostAnswers.h"
#include "core/host/MemberManager.h"
#include "core/pay/PropertyManager.h"
#include "engine/Settings.h"
#include "tests/core/CoreTest.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

using namespace CommonFunction;
using testing::FieldsAre;
using HostCalls = CoreTest;

TEST_F(HostCalls, TheShopIsHiddenOnItsChannelsOnly) {
  // 7046 and 7061 are the shown neighbours of the hidden channels, and a host without a channel
  // name shows the shop too.
  for (const auto& [channel, shown] :
       {std::pair{"7046", true}, {"7047", false}, {"7060", false}, {"7061", true}, {"", true}}) {
    host.channel = channel;
    EXPECT_EQ(IsDoShowShopLayer(), shown) << channel;
  }
}

TEST_F(HostCalls, EachCallSaysWhetherTheHostHasItsMethod) {
  // Comes before the calls, since their lines are compared with the complete log.
  Log::setLevel(Log::Level::Debug);
  getMarketID();
  downloadPic("head.png");
  getIMSI();
  isValidAndroidSysVer();
  // FakeHost overrides the first two methods and leaves the last two to Host, so both outcomes
  // appear. The wording differs from method to method and is compared exactly.
  EXPECT_EQ(log,
            "jni:此函数存在getMarketID\njni:downloadPic 此函数存在\njni:此函数不存在getIMSI\n"
            "jni:isValidAndroidSysVer此函数不存在\n");
}

TEST_F(HostCalls, TheTerminalLogCarriesTheDigestButOurLogDoesNot) {
  sendRequest();
  // The MAC field holds the digest of "abc", FakeHost's address. The request must carry it while
  // the log must not.
  EXPECT_THAT(host.calls,
              ElementsAre(testing::EndsWith(
                  "/InsertLog.aspx?PlatID=1&MAC=900150983cd24fb0d6963f7d28e17f72&Version=1.0&GameID=39")));
  EXPECT_THAT(log, Not(HasSubstr("900150")));
  host.mac = "";
  // An empty address stays empty instead of becoming the digest of an empty text.
  EXPECT_EQ(getMAC(), "");
}

TEST_F(HostCalls, LaunchTextsAreSplitAndTheirPasswordIsNeverLogged) {
  // Words are taken in the order id, name, password, beans. When words run out, the last one fills
  // the remaining fields, and the beans take the whole rest of the line, spaces included. A blank
  // text means that the hall did not start the game.
  const std::pair<const char*, HallPluginInfo> cases[] = {
      {"   ", {}},
      {"", {}},
      {"secret", {true, "secret", "secret", "secret", "secret"}},
      {"7 secret", {true, "7", "secret", "secret", "secret"}},
      {"7 ann secret", {true, "7", "ann", "secret", "secret"}},
      {"7 ann secret 5 00", {true, "7", "ann", "secret", "5 00"}},
      {"7 ann secret 500", {true, "7", "ann", "secret", "500"}},
  };
  for (const auto& [text, info] : cases) {
    host.launchText = text;
    getHallUserInfo();
    EXPECT_THAT(global.hallLaunch,
                FieldsAre(info.startedFromHall, info.userId, info.userName, info.password, info.beans));
  }
  EXPECT_EQ(me.getUserName(), "ann");
  EXPECT_THAT(log, HasSubstr("ubean=5 00"));
  EXPECT_THAT(log, HasSubstr("ubean=500"));
  // In the short cases the password also lands in the id, name or beans field, so hiding the
  // password field alone would not be enough.
  EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(HostCalls, AnswersFromManyThreadsTakeEffectOnTheGameLoopOnly) {
  {
    // The threads join when this block ends, so all 4 * 50 answers are queued before the checks
    // begin.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
      threads.emplace_back([] {
        for (int n = 0; n < 50; ++n) HostAnswers::getExcRecord(1001, "1", "today");
      });
  }
  // Queued answers change nothing until deliver() runs.
  EXPECT_THAT(global.exchangeRecords, IsEmpty());
  HostAnswers::deliver();
  EXPECT_EQ(global.exchangeRecords.size(), 200u);
}

TEST_F(HostCalls, UnknownCodesChangeNoState) {
  HostAnswers::matchBaoMingRet("first", HostAnswers::kSignUpNeedsPhone);
  // An unknown sign-up code still replaces the message but leaves the state of the answer before
  // it.
  HostAnswers::matchBaoMingRet("second", 5);
  HostAnswers::setVoteBeautifulStatus(0);
  HostAnswers::payRet(2);
  HostAnswers::setProp(6, 1, "", "");
  HostAnswers::deliver();
  EXPECT_EQ(global.signUpState, SignUpState::NeedsPhone);
  EXPECT_EQ(global.signUpMessage, "second");
  EXPECT_FALSE(global.voted);
  EXPECT_FALSE(PayManager::getPayManager()->isPayRet());
  EXPECT_EQ(PropertyManager::getPropertyManager()->count(), 0);
}

TEST_F(HostCalls, PrizesAndRecordsShareOneNameForEachId) {
  global.setGoodsList(2001, 5, 100, 1);
  // The same id updates the existing entry: the second and fourth values change, while the third
  // keeps its first value of 100. An id without a known name gets an empty one.
  global.setGoodsList(2001, 4, 999, 2);
  global.setGoodsList(42, 1, 1, 1);
  EXPECT_THAT(global.goodsList,
              ElementsAre(FieldsAre(2001, 4, 100, 2, "Vennor10元话费"), FieldsAre(42, 1, 1, 1, "")));

  // The last code is a multiple of 2^32.
  for (const char* code : {"0", "abc", "18446744073709551616"}) global.SetRecordList(2001, code, "today");
  const auto hasCode = [](const char* code) { return FieldsAre(2001, "Vennor10元话费", code, "today"); };
  EXPECT_THAT(global.exchangeRecords,
              ElementsAre(hasCode("无"), hasCode("无"), hasCode("18446744073709551616")));

  // The cases build on each other. A text that is not a plain number keeps the 12 before it, an
  // empty one sets 0, and one that is too large stops at INT32_MAX.
  for (const auto& [text, count] :
       {std::pair{"12", 12}, {"13a", 12}, {"-5", 12}, {"", 0}, {"99999999999", INT32_MAX}}) {
    global.SetHFQNumer(text);
    EXPECT_EQ(global.couponCount, count) << text;
  }
}

TEST_F(HostCalls, MembershipIsAskedAgainSixSecondsAfterNotReady) {
  me.setDBID(7);
  me.setPassword("secret");
  MemberManager& member = *MemberManager::getMemberManager();
  const auto after = [&](std::chrono::seconds time) {
    Clock::advance(time);
    member.update();
  };
  member.queryIsMember(7, "secret");
  // An unknown code is neither reported to the listener nor a reason to ask again, even after a
  // minute.
  member.onRet(7);
  after(60s);
  // 300 means not ready. The zero-second step delivers it, five seconds later there is still one
  // call, and the sixth second brings the second.
  member.onRet(300);
  after(0s);
  after(5s);
  EXPECT_EQ(host.calls.size(), 1u);
  after(1s);
  member.onRet(1);
  after(0s);
  after(60s);
  EXPECT_THAT(host.calls, ElementsAre("7 secret", "7 secret"));
  EXPECT_THAT(listener.memberStates, ElementsAre(300, 1));
  EXPECT_TRUE(member.isMember());
}

class Payments : public CoreTest {
 protected:
  // Matches a payment by its number, price and state, and leaves the two fields between number and
  // price open.
  static auto result(int id, int yuan, PayState state) {
    return FieldsAre(id, testing::_, testing::_, testing::Field(&RechargeInfo::yuan, yuan), state);
  }

  PayManager& pay = *PayManager::getPayManager();
};

TEST_F(Payments, TheHostGetsItsThirteenArgumentsForListedPricesOnly) {
  me.setDBID(7);
  // 3 is not a listed price, so the call is refused and nothing reaches the host.
  EXPECT_FALSE(pay.pay(3, PayType::Beans));
  EXPECT_TRUE(pay.pay(15, PayType::Beans));
  pay.onPayRet(-1);
  EXPECT_THAT(
      host.calls,
      ElementsAre(
          "7|39|7001|0|OTT|7001|288272|PrenvikTV版|80452|15|P24536|购买150000金豆，加送12000金豆|10001"));
  for (const RechargeInfo& entry : AllRechargeInfo::entries) {
    EXPECT_TRUE(pay.pay(entry, PayType::Beans));
    // Every request has to be answered before the next one, because pay() refuses while one is
    // waiting.
    pay.onPayRet(-1);
    EXPECT_THAT(host.calls.back(), HasSubstr(fmt::format("|{}|P24536|购买{}", entry.yuan, entry.beans)));
  }
}

TEST_F(Payments, ResultsWaitForAScreenAndArriveOnce) {
  listener.takesPayments = false;
  // 1 means paid, -1 failed and -2 cancelled. The listener turns each result down, so all three
  // pile up in the order of their requests.
  for (const auto& [yuan, code] : {std::pair{2, 1}, {5, -1}, {10, -2}}) {
    pay.pay(yuan, PayType::Beans);
    pay.onPayRet(code);
    pay.update();
  }
  listener.takesPayments = true;
  // Five updates for three results: the spare ones show that a result which was taken is not
  // offered again.
  for (int frame = 0; frame < 5; ++frame) pay.update();
  EXPECT_THAT(listener.payments,
              ElementsAre(result(1, 2, PayState::Succeeded), result(2, 5, PayState::Failed),
                          result(3, 10, PayState::Cancelled)));
}

TEST_F(Payments, AnAnswerBelongsToTheOneRequestThatWaitsHoweverLate) {
  EXPECT_TRUE(pay.pay(20, PayType::Beans));
  // Waiting has no time limit. Giving up would let a late answer count for the next request.
  Clock::advance(300s);
  EXPECT_TRUE(pay.isWaitingForAnswer());
  EXPECT_FALSE(pay.pay(2, PayType::Beans));
  EXPECT_EQ(host.calls.size(), 1u);
  pay.onPayRet(1);
  // No request is open any more, so this second answer is dropped and the payment stays a success.
  pay.onPayRet(-1);
  pay.update();
  pay.update();
  EXPECT_THAT(listener.payments, ElementsAre(result(1, 20, PayState::Succeeded)));
  EXPECT_FALSE(pay.isWaitingForAnswer());
  EXPECT_TRUE(pay.pay(2, PayType::Beans));
}

class Pictures : public CoreTest, public DownLoadPicManagerListener {
 protected:
  void onDownLoadRet(const std::string& name, int code) override {
    answers.push_back(name + std::to_string(code));
  }

  DownLoadPicManager& pictures = *DownLoadPicManager::getDownLoadPicManager();
  std::vector<std::string> answers;
};

TEST_F(Pictures, AnswersAreMatchedByNameAndQueuedButNotForTheDead) {
  // Names with a path in them are refused before they reach the host.
  for (const char* name : {"a", "b", "../c", "d/e"}) pictures.addListenerReq(this, name);
  // Nothing keeps the sprite, so it dies at the end of this line while its request has already
  // gone out.
  DownLoadSprite::create()->setPicName("gone");
  EXPECT_THAT(host.calls, ElementsAre("a", "b", "gone"));

  // Only "b" and the first "a" find a living listener with an open request. They arrive in the
  // order of the answers, not in that of the requests.
  for (const char* name : {"b", "unasked", "gone", "a", "a"}) pictures.onRet(name, 1);
  pictures.update();
  EXPECT_THAT(answers, ElementsAre("b1", "a1"));
}

TEST_F(Pictures, ASpriteShowsItsPictureOnceItIsThere) {
  const TempDir sdCard;
  // Joining with an empty name adds a closing separator to the directory.
  host.sdCard = sdCard.path() / "";
  constexpr char kOnePixel[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\nIDATx\x9c"
      "c\0\1\0\0\5\0\1\r\n-\xb4\0\0\0\0IEND\xae"
      "B`\x82";
  // The length is given because the data contains zero bytes; the 1 takes off the literal's own
  // closing zero.
  sdCard.write("a.png", {kOnePixel, sizeof kOnePixel - 1});
  const Ref<DownLoadSprite> sprite = DownLoadSprite::create();
  // Code 2 leaves the sprite with its one child, and code 1 adds the picture as the second. The
  // name is set again each round, since the answer used up the request before it.
  for (const auto& [code, children] : {std::pair{2, 1u}, {1, 2u}}) {
    sprite->setPicName("a.png");
    pictures.onRet("a.png", code);
    pictures.update();
    EXPECT_EQ(sprite->children().size(), children);
  }
}

}  // namespace
}  // namespace landlord
