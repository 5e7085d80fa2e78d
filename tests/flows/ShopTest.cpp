// Buying beans, and exchanging coupons for prizes, against a scripted host.
#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/host/HostAnswers.h"
#include "core/pay/BuyRecordManager.h"
#include "core/pay/PayManager.h"
#include "engine/Log.h"
#include "engine/scene/ScrollView.h"
#include "shop/LayerExchange.h"
#include "shop/LayerOfShopItem.h"
#include "shop/LayerShopWithScene.h"
#include "shop/TaoTaiDuiHuanMsgBox.h"
#include "tests/flows/HallFlow.h"
#include "wire/Frame.h"

namespace landlord {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Has the required eleven digits. Without the last one it serves as a number that is too short.
constexpr char kPhone[] = "13912345678";
constexpr char kBadNumber[] = "电话号码不符合规则,请重新输入";

class Shop : public HallFlow {
 protected:
  // Three times Left leads from quick enter to the shop button. The profile scripts how the host
  // answers.
  Driver& toShop(const std::string& profile = {}) {
    toRoomList(profile);
    press({Left, Left, Left, Enter});
    return *driver;
  }

  /// The prices that the host was asked for.
  std::vector<std::string> asked() {
    constexpr size_t kPriceArgument = 9;
    std::vector<std::string> prices;
    for (const auto& call : driver->host().calls("payFeeCallByCpp"))
      prices.push_back(call.arguments[kPriceArgument]);
    return prices;
  }

  // Number and status are joined into one text, so a pack for 10 that was paid reads "10充值成功".
  static std::vector<std::string> purchases() {
    std::vector<std::string> lines;
    for (const BuyRecordInfo& record : BuyRecordManager::getBuyRecordManager()->records())
      lines.push_back(record.number + record.status);
    return lines;
  }

  // Climbs from a card to its container and on to the scroll view. It needs a shop with at least
  // one card, and the cast throws if the nesting is different.
  ScrollView& strip() {
    const auto* card = driver->find<LayerOfShopItem>();
    return dynamic_cast<ScrollView&>(*card->parent()->parent());
  }
};

TEST_F(Shop, EachAnswerOfTheHostIsBookedForItsOwnPack) {
  // The answers go to the payments in the order in which they are made, whichever pack is bought.
  Driver& game = toShop(R"({"payment": ["success", "failure", "cancel", "success"]})");
  const int beans = me().beans;
  EXPECT_THAT(asked(), IsEmpty()) << "the Enter that opens the shop must not buy";

  // Left and Up change nothing on the first pack, so Enter buys the one for 10.
  press({Left, Up, Enter});
  game.wait(0.1);
  EXPECT_TRUE(game.shows("充值成功,金豆将会在30秒内到账"));
  press({Right, Enter});
  game.wait(0.1);
  EXPECT_TRUE(game.shows("充值失败"));
  // Buys the pack for 5, which is cancelled, and then the one for 15. The cancelled payment was
  // asked of the host but leaves no record.
  press({Right, Enter, Right, Right, Right, Enter});
  game.wait(0.1);

  EXPECT_THAT(asked(), ElementsAre("10", "2", "5", "15"));
  EXPECT_THAT(purchases(), ElementsAre("10充值成功", "2充值失败", "15充值成功"));
  // Only the two successes bring beans: 105,000 for the pack of 10 and 162,000 for the pack of 15.
  EXPECT_EQ(me().beans, beans + 105'000 + 162'000);

  press({Down, Enter});
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_EQ(game.find<LayerShopWithScene>(), nullptr);
}

TEST_F(Shop, APurchaseThatWaitsKeepsOthersOutUntilItsAnswerComes) {
  // The first payment is answered after 5 seconds and the second one never.
  Driver& game = toShop(R"({"payment": [{"delay": 5}, "none", "cancel"]})");
  const int beans = me().beans;
  // Only the first Enter pays. The second one, on the pack for 20, comes while the answer is
  // outstanding and is dropped, like the tap below.
  press({Right, Enter, Right, Right, Enter});
  game.wait(1);
  game.tap({320, 300});
  game.wait(5);
  EXPECT_THAT(asked(), ElementsAre("2"));
  EXPECT_EQ(me().beans, beans + 20'000);

  // The focus is still on the pack for 20, so Enter now pays for it. Its answer never comes, and
  // further Enters after 115 and after 122 seconds ask the host for nothing.
  press({Enter});
  game.wait(115);
  press({Enter});
  EXPECT_THAT(asked(), ElementsAre("2", "20"));
  game.wait(7);
  press({Enter});
  EXPECT_THAT(asked(), ElementsAre("2", "20"));
  EXPECT_THAT(purchases(), ElementsAre("2充值成功"));
}

TEST_F(Shop, KeysAndSwipesAgreeOnThePage) {
  Driver& game = toShop();
  // Ends on the fourth pack, having crossed the page border several times without a pause. The
  // strip must still come to rest exactly one page on.
  press({Right, Right, Right, Left, Right, Left, Right});
  game.wait(0.3);
  EXPECT_FLOAT_EQ(strip().contentOffset().x, -971);

  // Swiping back also takes the selection along, so the Enter below buys the first pack. The swipe
  // itself must not count as a tap on a card.
  game.drag({400, 300}, {900, 300});
  game.wait(0.3);
  EXPECT_FLOAT_EQ(strip().contentOffset().x, 0);
  EXPECT_THAT(asked(), IsEmpty());
  press({Enter});

  game.drag({900, 300}, {400, 300});
  game.wait(0.3);
  // Down leaves the packs for the button below, and Up returns to the first pack of the page in
  // view, the one for 20. The tap then hits the pack beside it, for 15.
  press({Right, Down, Up, Enter});
  game.wait(0.1);
  game.tap({640, 300});
  EXPECT_THAT(asked(), ElementsAre("10", "20", "15"));
}

TEST_F(Shop, ItsHandlersServeAnOpenerThatBindsThem) {
  Driver& game = toShop(R"({"payment": "none"})");
  // The node has no parent to hold it, so the Ref keeps it alive during the test.
  const Ref<Node> button = Node::create();
  // Without a price label the handler asks for nothing. Once a child with the right tag is there,
  // its text is the price.
  LayerShopWithScene::touchShopItemButtonEvent(*button);
  button->addChild(Label::create("5", "Arial", 20), 0, LayerShopWithScene::kTagPriceLabel);
  LayerShopWithScene::touchShopItemButtonEvent(*button);
  EXPECT_THAT(asked(), ElementsAre("5"));

  game.find<LayerShopWithScene>()->onChangeInfo(false, "昵称已被使用");
  EXPECT_TRUE(game.shows("昵称已被使用"));
}

TEST_F(Shop, TouchesStayOffTheRoomListUnderneath) {
  Driver& game = toShop();
  // Almost at the height of the list's quick enter button. The second of waiting gives a wrongly
  // started entry time to open its link.
  game.tap({940, 660});
  game.wait(1);
  EXPECT_EQ(game.server().openLinks(server::LinkKind::Room), 0);
  game.tap({640, 552});
  EXPECT_EQ(game.find<LayerShopWithScene>(), nullptr);
}

TEST_F(Shop, AsItsOwnSceneItLeavesTheResultToTheNextRoomList) {
  Driver& game = toRoomList(R"({"payment": "success"})");
  const int beans = me().beans;
  // Goes from tile 0 to the head, whose Enter opens the account screen, and from there down to the
  // shop as a scene of its own.
  press({Up, Left, Enter, Down, Down, Down, Enter});
  ASSERT_EQ(game.screen(), "shop");
  press({Enter, Right, Enter, Back});
  EXPECT_EQ(game.screen(), "account");
  // The answers are held back here, since no room list is open to book them.
  EXPECT_THAT(purchases(), IsEmpty());

  // The first Back brings the list, which books both payments. The second one must not book them
  // again, so the total stays at 105,000 + 20,000 = 125,000 beans.
  for (int visit = 0; visit < 2; ++visit) {
    press({Back});
    game.wait(0.5);
    EXPECT_EQ(game.screen(), "rooms");
    EXPECT_THAT(purchases(), ElementsAre("10充值成功", "2充值成功"));
    EXPECT_EQ(me().beans, beans + 125'000);
  }
}

/// Collects the log, where no phone number or code may appear.
class PhoneFlow : public HallFlow {
 protected:
  void watchLog() {
    // The most detailed level, so that a number written only to the debug lines is found too.
    Log::setLevel(Log::Level::Debug);
    Log::setListener([this](std::string_view line) { log += line; });
  }
  // The listener refers to this object, so it has to go before the log text is destroyed.
  // Otherwise the next log line would write into freed memory.
  ~PhoneFlow() override { Log::setListener({}); }

  static GlobalData& global() { return *GlobalData::getGlobalData(); }

  std::string log;
};

class Exchange : public PhoneFlow {
 protected:
  /// Seven prizes and 30 coupons, with the hand on the records button. `more` scripts further services.
  Driver& toExchange(const std::string& more = {}) {
    // `more` is pasted in front of the next key, so it must be empty or end with a comma.
    toRoomList(R"({)" + more + R"("coupons": {"amount": 30}, "prizes": {"prizes": [
      {"id": 2001, "count": 5, "price": 10}, {"id": 1001, "count": 0, "price": 1},
      {"id": 1002, "count": 1, "price": 31}, {"id": 1003, "count": 1, "price": 1},
      {"id": 1004, "count": 1, "price": 1}, {"id": 1005, "count": 1, "price": 1},
      {"id": 1006, "count": 1, "price": 30}]}})");
    // The second Enter comes too soon after the opening and is ignored. The wait below gets past
    // that half second, so the next Enter counts.
    press({Left, Left, Enter, Enter});
    driver->wait(0.6);
    watchLog();
    return *driver;
  }

  // The first Enter opens the number field for the selected prize and the second one confirms. The
  // caller has to put the hand on a prize before.
  void exchangeFor(std::string_view number) {
    press({Enter});
    driver->type(number);
    press({Enter});
  }

  std::vector<DesktopHost::Call> calls() { return driver->host().calls("doExchangeHFQ"); }
};

TEST_F(Exchange, OnlyASuccessCostsCouponsAndShowsItsCode) {
  // A refusal and a missing answer have to look the same to the player, which is why the loop
  // below runs over both.
  Driver& game = toExchange(R"("exchange": ["failure", "none", {"text": "77665544"}, "success"], )");
  EXPECT_TRUE(game.shows("Vennor10元话费")) << "the list shows without a further key";
  press({Left});
  for (int failure = 0; failure < 2; ++failure) {
    exchangeFor(kPhone);
    EXPECT_TRUE(game.shows("对不起，兑换失败，请重新兑换"));
    // The first prize costs 10 coupons and 5 are in stock. A failure leaves 30 and 5, and the
    // success further down makes them 20 and 4.
    EXPECT_EQ(std::pair(global().couponCount, global().goodsList[0].count), std::pair(30, 5));
  }

  exchangeFor(kPhone);
  EXPECT_THAT(calls().back().arguments, ElementsAre(me().getDBIDbyString(), "2001", kPhone));
  EXPECT_TRUE(game.shows("77665544"));
  EXPECT_EQ(std::pair(global().couponCount, global().goodsList[0].count), std::pair(20, 4));
  EXPECT_THAT(game.texts(), testing::Contains("20")) << "the room list's own count";
  game.wait(0.5);
  EXPECT_EQ(std::pair(global().couponCount, global().goodsList[0].count), std::pair(20, 4))
      << "the host's fresh balance and prize list";
  EXPECT_FALSE(isWaiting());
  // No field may stay attached after the exchange, or it would go on taking typed text.
  EXPECT_EQ(Input::attachedField(), nullptr);

  press({Enter});
  exchangeFor(kPhone);
  EXPECT_TRUE(game.shows("恭喜您兑换成功！"));
  EXPECT_EQ(global().couponCount, 10);
  // Back closes only the message and leaves the exchange open.
  press({Back});
  EXPECT_FALSE(game.shows("恭喜"));
  EXPECT_TRUE(game.find<LayerExchange>()->isVisible());
  EXPECT_THAT(log, testing::AllOf(Not(HasSubstr(kPhone)), Not(HasSubstr("77665544"))));
}

TEST_F(Exchange, AComplaintAboutTheNumberRunsItsTwoSecondsOverTheSuccess) {
  Driver& game = toExchange(R"("exchange": ["success"], )");
  press({Left});
  // Too short, so the complaint appears. The good number follows at once, while the complaint is
  // still up.
  exchangeFor("139");
  press({Back});
  exchangeFor(kPhone);
  EXPECT_TRUE(game.shows("恭喜您兑换成功！"));
  EXPECT_TRUE(game.shows(kBadNumber));
  game.wait(2.1);
  EXPECT_FALSE(game.shows(kBadNumber));
  EXPECT_TRUE(game.shows("恭喜您兑换成功！"));
}

TEST_F(Exchange, EnterIsTakenHalfASecondAfterEachOpening) {
  Driver& game = toExchange();
  for (int opening = 0; opening < 2; ++opening) {
    // Closes the exchange, so each round covers a fresh opening. Of the two Enters below the first
    // opens it, and the second comes too early to switch to the records.
    press({Back});
    game.wait(0.5);
    press({Enter, Enter});
    EXPECT_TRUE(game.showsPicture("mm_lstitle_Exchang.png")) << opening;
    game.wait(0.5);
    press({Enter});
    EXPECT_TRUE(game.showsPicture("mm_lstitle_Record.png")) << opening;
    game.wait(1);
    press({Enter});
    EXPECT_TRUE(game.showsPicture("mm_lstitle_Exchang.png")) << opening;
  }
}

TEST_F(Exchange, NothingReachesTheHostWithoutStockCouponsAndAGoodNumber) {
  Driver& game = toExchange();
  // Down reaches the second prize, of which none is left. The one after it costs 31 coupons, one
  // more than the player has.
  press({Left, Down, Enter});
  EXPECT_TRUE(game.shows("此奖品已经兑完"));
  press({Down, Enter});
  EXPECT_TRUE(game.shows("您的话费券不足"));

  press({Down});
  constexpr std::string_view kOther = "有其他字符", kLength = "长度不为11";
  // Length is counted in bytes: the last entry has eight digits and one character of three bytes,
  // so it passes as eleven and fails for its content. Twelve digits fail for their length, but
  // thirteen are reported as having other characters.
  const std::pair<std::string, std::string_view> numbers[] = {{"", {}},
                                                              {"1391234567", kLength},
                                                              {"139123456789", kLength},
                                                              {"1391234567890", kOther},
                                                              {"1391234567x", kOther},
                                                              {"139 1234567", kOther},
                                                              {"13912345六", kOther}};
  for (const auto& [number, reason] : numbers) {
    // Lets the two seconds of the previous complaint run out, so the text found below belongs to
    // this number.
    game.wait(2.1);
    log.clear();
    exchangeFor(number);
    EXPECT_TRUE(game.shows(number.empty() ? "请按任意方向键重新输入号码" : kBadNumber)) << number;
    if (!number.empty()) {
      // The log shows one star for each byte typed, in place of the number.
      EXPECT_THAT(log, HasSubstr("电话号码是:" + std::string(number.size(), '*'))) << number;
      // The two reasons are logged with different commas, a plain one before the first and a
      // full-width one before the second.
      EXPECT_THAT(log, HasSubstr(fmt::format("NotifyFriendMsgBox::menuOkCallback 电话号码不符合规则{}{}",
                                             reason == kOther ? "," : "，", reason)))
          << number;
    }
    // Also looks for a part of the number, so a half-masked one would be noticed.
    EXPECT_THAT(log, Not(HasSubstr("1234567")));
    press({Back});
  }
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Exchange, TheTipRisesStaysAndSinksUnlessRightStopsIt) {
  Driver& game = toExchange();
  // Gives the height of the tip, or nothing when it isn't shown, so one call tells both whether it
  // is there and where.
  const auto tipAt = [&] {
    const Node* tip = game.findNode([](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      return sprite && sprite->isShown() && sprite->frameName() == "Pop-Exchange.png";
    });
    return tip ? std::optional(tip->position().y) : std::nullopt;
  };
  press({Left});
  game.wait(1.85);
  EXPECT_EQ(tipAt(), ptp(0, 690).y) << "up in eighteen tenths of a second";
  // Now 5.65 seconds after the start: 1.8 up, 2 at the top and the way down. The tip is back at
  // its starting height but still shown, and a tenth of a second later it is gone.
  game.wait(3.8);
  EXPECT_EQ(tipAt(), ptp(0, 780).y) << "two seconds at the top, then down again";
  game.wait(0.1);
  EXPECT_EQ(tipAt(), std::nullopt);

  // Leaving the prizes and coming back starts the tip anew, and the next Right removes it in the
  // middle of its rise.
  press({Right, Left});
  game.wait(0.5);
  ASSERT_TRUE(tipAt());
  press({Right});
  EXPECT_EQ(tipAt(), std::nullopt);
}

class ExchangeTips : public Exchange, public testing::WithParamInterface<bool> {
 protected:
  std::optional<float> tipAt(std::string_view frame) const {
    const Node* tip = driver->findNode([&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      return sprite && sprite->isShown() && sprite->frameName() == frame;
    });
    return tip ? std::optional(tip->position().y) : std::nullopt;
  }
};

TEST_P(ExchangeTips, TheTipSlidesOnOverTheRecordsUntilTheNoRecordTipTakesItsPlace) {
  const bool hasRecords = GetParam();
  Driver& game = toExchange(
      hasRecords ? R"("records": {"records": [{"id": 1005, "code": "4242", "date": "1月1日"}]}, )" : "");
  press({Left});
  // The rise takes 1.8 seconds, so the records are opened while the tip is still on its way up.
  game.wait(1);
  const auto before = tipAt("Pop-Exchange.png");
  ASSERT_TRUE(before);
  game.tap(*game.findNode([](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->isShown() && sprite->frameName() == "BtnExchangeRecord-0.png";
  }));
  game.wait(0.5);
  ASSERT_TRUE(game.showsPicture("mm_lstitle_Record.png"));
  if (hasRecords) {
    // An empty optional compares as less than any height, so a tip that had vanished would fail
    // here.
    EXPECT_GT(tipAt("Pop-Exchange.png"), before) << "still rising";
  } else {
    EXPECT_EQ(tipAt("Pop-Exchange.png"), std::nullopt) << "put away, not left where it stopped";
    EXPECT_TRUE(tipAt("Pop-Norecord.png"));
  }
  game.wait(6);
  EXPECT_EQ(tipAt("Pop-Exchange.png"), std::nullopt);
  EXPECT_EQ(tipAt("Pop-Norecord.png"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Records, ExchangeTips, testing::Bool());

TEST_F(Exchange, TheListScrollsToItsEndsAndEnterTakesTheRowUnderTheHand) {
  Driver& game = toExchange();
  EXPECT_FALSE(game.showsPicture("ExcUpArrow.png"));
  EXPECT_TRUE(game.showsPicture("ExcDownArrow.png"));
  // Six steps down reach the last of the seven prizes, and the surplus ones must change nothing.
  // That prize costs exactly the 30 coupons there are, which is enough.
  press({Left, Down, Down, Down, Down, Down, Down, Down, Down});
  EXPECT_TRUE(game.showsPicture("ExcUpArrow.png"));
  EXPECT_FALSE(game.showsPicture("ExcDownArrow.png"));
  exchangeFor(kPhone);
  // Five rows up from the seventh is the second prize, which is sold out, so the host gets no
  // second call.
  press({Up, Up, Up, Up, Up});
  exchangeFor(kPhone);
  EXPECT_TRUE(game.shows("此奖品已经兑完"));
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].arguments[1], "1006");
}

TEST_F(Exchange, RecordsArriveLateAndTheNextOpeningIsOnThePrizesAgain) {
  Driver& game = toExchange();
  // The records take a second to arrive, so the tip for an empty list shows first. The open page
  // then picks them up by itself, without a key.
  game.host().setProfile(
      R"({"records": {"delay": 1, "records": [{"id": 1005, "code": "4242", "date": "1月1日"}]}})");
  press({Enter});
  EXPECT_TRUE(game.showsPicture("Pop-Norecord.png"));
  game.wait(3.1);
  EXPECT_TRUE(game.shows("4242"));
  // Enter on a record must not open the number field, as it would on a prize.
  press({Left, Enter});
  EXPECT_EQ(Input::attachedField(), nullptr);

  press({Right, Down, Enter});
  EXPECT_FALSE(game.find<LayerExchange>()->isVisible());
  press({Enter});
  EXPECT_TRUE(game.showsPicture("mm_lstitle_Exchang.png"));
  EXPECT_FALSE(game.shows("4242"));
  game.wait(0.6);
  // Emptying the list makes a redraw visible: the old prizes stay on screen while time passes and
  // vanish only when Up draws the rows again.
  global().goodsList.clear();
  game.wait(2.1);
  EXPECT_TRUE(game.shows("Vennor10元话费")) << "only the records are redrawn by the clock";
  press({Up});
  EXPECT_FALSE(game.shows("Vennor10元话费"));
  press({Back});
  EXPECT_FALSE(game.find<LayerExchange>()->isVisible());
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(Exchange, KeysAreForTheShopWhenALatePaymentOpensItOnTop) {
  Driver& game = toExchange();
  // The success opens the shop above the exchange. The Enter below therefore buys a pack, the
  // second call to the host, and opens no number field underneath.
  PayManager::getPayManager()->pay(2, PayType::Beans);
  game.wait(0.1);
  press({Left, Enter});
  EXPECT_EQ(game.host().calls("payFeeCallByCpp").size(), 2u);
  EXPECT_EQ(Input::attachedField(), nullptr);
}

class MatchContact : public PhoneFlow {
 protected:
  // Typed text is added to what the field already holds, so a number can be entered over several
  // calls.
  void confirm(std::string_view typed) {
    const auto& dialog = *driver->find<TaoTaiDuiHuanMsgBox>();
    driver->tap(*dialog.button(TaoTaiDuiHuanMsgBox::kTagInput));
    driver->type(typed);
    driver->tap(*dialog.button(TaoTaiDuiHuanMsgBox::kTagConfirm));
  }
};

TEST_F(MatchContact, ASignUpGoesToTheHostWithAGoodNumber) {
  Driver& game = toRoomList();
  watchLog();
  global().matchId = 12;
  // The second answer must replace the dialog of the first and not stack another on top.
  for (const char* text : {"第一次", "第二次"}) {
    HostAnswers::matchBaoMingRet(text, HostAnswers::kSignUpNeedsPhone);
    game.wait(0.1);
  }
  EXPECT_TRUE(game.shows("第二次"));
  EXPECT_FALSE(game.shows("第一次"));

  confirm("1391234567");
  EXPECT_TRUE(game.shows(kBadNumber));
  EXPECT_THAT(game.host().calls("matchBaoMing"), IsEmpty());
  // Completes the ten digits already in the field to the eleven of kPhone, and only now is the
  // host called.
  confirm("8");
  EXPECT_THAT(game.host().calls("matchBaoMing").at(0).arguments,
              ElementsAre("12", "200", me().getDBIDbyString(), kPhone));
  EXPECT_FALSE(game.shows("第二次"));
  EXPECT_THAT(log, Not(HasSubstr("1234567")));
}

TEST_F(MatchContact, APrizeContactGoesToTheHall) {
  Driver& game = toRoomList();
  // Discards what the server has received so far, so that only the frame sent by the dialog is
  // counted below.
  game.server().takeReceivedFrames();
  // Opened without a sign-up, so the number goes to the hall server as a frame and not to the
  // host.
  rooms().addChild(TaoTaiDuiHuanMsgBox::create(), 1)->show();
  confirm(kPhone);
  game.wait(0.5);
  EXPECT_EQ(global().matchPhone, kPhone);
  const auto frames = game.server().takeReceivedFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(wire::parseFrame(frames[0])->command(), wire::Cmd::MatchContact);
}

}  // namespace
}  // namespace landlord
