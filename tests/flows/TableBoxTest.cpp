// What the room and the host can put before a player at the table, and how the remote answers it.
#include "core/pay/PayManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "net/MessageDelegate.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/chat/LayerNetChat.h"
#include "tests/flows/TableFlow.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

namespace landlord {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every box in these tests is raised by a message put on the room's link, and the checks look at
// what the remote's keys do to it and at what then goes back to the server.
class TableBox : public TableFlow {
 protected:
  // The type decides what closing the box leads to. The text is not always what the player reads:
  // the ruby offer below is sent with one wording and shown with another.
  void receiveSystemMessage(enSysMsgType type, const std::string& text) {
    CMD_CM_SPC_SysMsg message{.dwMsgID = type};
    message.szText.set(text);
    receive(wire::Cmd::SpecialSystemMessage, wire::bytesOf(message));
  }

  // The two rows come out differently: the first is shown with 我的 before its name, as 我的积分, and
  // the second keeps its name 状元. The assertion ends only this helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void receiveRanking() {
    std::vector<CMD_GR_Match_User_Rank_Info> rows(2);
    rows[0].szName.set("积分");
    rows[1].szName.set("状元");
    receive(wire::Cmd::TopRanks, wire::bytesOf(rows));
    ASSERT_TRUE(game.shows("状元") && game.shows("我的积分"));
  }
};

TEST_F(TableBox, AKeyThatClosesABoxNeitherPlaysNorPasses) {
  ASSERT_NO_FATAL_FAILURE(startAsLandlord());
  game.key(Key::Up);
  const CardList raised = player.table().getLayerMyCards()->raisedCards();
  // Empties the record of the bidding, so that the check at the end sees only what the keys below
  // send.
  sentCommands();
  for (const Key key : {Key::Enter, Key::Back}) {
    ASSERT_NO_FATAL_FAILURE(receiveRanking());
    // Each round opens the box anew, since its second key closes it. Down goes first, so the
    // raised cards must survive that key as well.
    press({Key::Down, key});
    EXPECT_FALSE(player.table().isCovered());
  }
  EXPECT_EQ(player.table().getLayerMyCards()->raisedCards(), raised);
  EXPECT_THAT(sentCommands(), IsEmpty());
}

TEST_F(TableBox, BackClaimsAMatchPrizeAndEnterDoesNotReachReady) {
  ASSERT_TRUE(player.sitDown());
  receiveSystemMessage(SYSMSGTYPE_RANK_PRIZE, "第一名");
  game.key(Key::Enter);
  game.wait(0.1);
  // Still seated and not ready: Enter was kept from the table beneath the box.
  EXPECT_EQ(me().status, wire::kUserSeated);

  player.table().onKey(Key::Back);  // With no frame after it, in which the room list would act on the claim.
  EXPECT_TRUE(Match::getMatch()->rewardPending);
  game.wait(0.1);
  EXPECT_EQ(game.screen(), "rooms");
  // The screen alone would not show this: the link to the room must be closed too, not just left
  // behind.
  EXPECT_EQ(game.server().openLinks(server::LinkKind::Room), 0);
}

TEST_F(TableBox, ClosingARankWithoutAPrizeLeaves) {
  ASSERT_TRUE(player.sitDown());
  receiveSystemMessage(SYSMSGTYPE_RANK_NO_PRIZE, "第九名");
  // Enter is enough to close this box and leave, unlike the one that carries a prize.
  game.key(Key::Enter);
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(TableBox, EveryAnswerToTheRubyOfferLeavesAndOnlyYesBuys) {
  // Yes comes last, so the check inside the loop that nothing has been paid holds in all three
  // rounds, and the count after the loop is exactly one.
  const std::function<void(LayerMsgBoxYesOrNo&)> answers[] = {
      [&](LayerMsgBoxYesOrNo&) { game.key(Key::Back); },
      [&](LayerMsgBoxYesOrNo& box) { game.tap(*box.cancelButton()); },
      [&](LayerMsgBoxYesOrNo& box) { game.tap(*box.confirmButton()); }};
  for (const auto& answer : answers) {
    ASSERT_TRUE(player.sitDown());
    receiveSystemMessage(SYSMSGTYPE_RUBY_NOTENOUGH, "红宝石不足");
    game.key(Key::Enter);  // Money is spent by touch only.
    // The box must outlast Enter, or the answer below would have no box to act on.
    ASSERT_TRUE(game.shows("您的红宝石数量不足"));
    EXPECT_THAT(game.host().calls("payFeeCallByCpp"), IsEmpty());

    answer(*player.table().getLayerMsgBoxYesOrNo());
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "rooms");
    EXPECT_EQ(game.server().openLinks(server::LinkKind::Room), 0);
  }
  EXPECT_EQ(game.host().calls("payFeeCallByCpp").size(), 1u);
}

TEST_F(TableBox, AShakeRoomAcknowledgesItsSeatAndWaitsForFriends) {
  ASSERT_TRUE(player.sitDown());
  // Entry type and ready state are set by hand after an ordinary sitting down, which puts the
  // client in the state of a shake room without the shaking.
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Shake;
  me().status = wire::kUserReady;
  sentCommands();
  for (const tagANS_SITDOWN answer : {tagANS_SITDOWN{.cbResult = 0}, tagANS_SITDOWN{.cbResult = 1}})
    game.server().send(server::LinkKind::Room, wire::shortFrame(wire::Cmd::SitAnswer, wire::bytesOf(answer)));
  game.wait(0.1);
  // Two answers go in, with results 0 and 1, and one frame comes out, so just one of the two
  // results is acknowledged.
  EXPECT_THAT(sentFrames(wire::Main::SeatingPrelude), ElementsAre("81 1c 00 0f 00 "));
  EXPECT_TRUE(game.shows("等待附近的好友摇一摇一起游戏..."));
}

TEST_F(TableBox, TooFewBeansHasTheHandOnItsButtonWhichLeaves) {
  ASSERT_TRUE(player.sitDown());
  receive(wire::Cmd::BuyGoldTip);
  game.wait(3);  // The others sit down meanwhile.
  const MenuItem& button = *player.table().getLayerMsgBoxYesOrNo()->confirmButton();
  // Only a hand whose parent is the table itself counts; one inside another node is passed over.
  const auto* hand = game.findNode([&](const Node& node) {
    return dynamic_cast<const HandSprite*>(&node) && node.parent() == &player.table();
  });
  EXPECT_TRUE(hand->isShown() && hand->worldBox().overlaps(button.worldBox()));
  // Lying over the button is not enough, as the box could still cover the hand; its depth has to
  // be greater too.
  EXPECT_GT(hand->depth(), player.table().getLayerMsgBoxYesOrNo()->depth());

  game.tap(button);
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(TableBox, APaymentAddsWhatWasBought) {
  ASSERT_TRUE(player.sitDown());
  const int beans = me().getBean();
  const int rubies = me().rubies;
  const auto pay = [](PayType type, int yuan) {
    // The result is handed straight to the delegate, in place of the host's call, so no payment is
    // started here. The amounts bought come from the recharge entry found by its price: 1 yuan
    // brings 10 rubies, 10 yuan bring 105,000 beans.
    MessageDelegate::getMessageDelegate()->onPayRet(
        {.type = type,
         .info = AllRechargeInfo::getAllRechargeInfo()->getByYuan(yuan),
         .state = PayState::Succeeded});
  };
  pay(PayType::Rubies, 1);
  EXPECT_EQ(me().rubies, rubies + 10);
  pay(PayType::Beans, 10);
  EXPECT_EQ(me().getBean(), beans + 105'000);
  EXPECT_TRUE(game.shows("充值成功"));
}

TEST_F(TableBox, APhraseAnEmoticonAndTypedTextGoOutAsChatInGbk) {
  // The phrase's point is right only after the drag below has moved the list by 280.
  constexpr Point kSeventhPhrase{640, 550}, kSecondEmoticon{387, 352};
  ASSERT_TRUE(player.sitDown());
  sentCommands();
  LayerNetChat& chat = *player.table().getLayerNetChat();

  chat.onShow();
  game.drag({640, 620}, {640, 340});
  game.tap(kSeventhPhrase);
  chat.onShow();
  chat.SetChatState(ChatState::Emoticons);
  game.tap(kSecondEmoticon);
  chat.SetText("好牌!");
  chat.menuSendCallback();

  // The bytes before the text are the same for all three lines. The text is written as GBK, two
  // bytes for a Chinese character or full-width mark and one for ASCII: 好牌! is bac3 c5c6 and a
  // plain '!'.
  const auto line = [](const std::string& text) {
    return test::hex(test::bytes("1f 00*8 ffffffff 04000000 00000000 " + text));
  };
  EXPECT_THAT(sentFrames(wire::Main::Chat), ElementsAre(line("b2bb d2aa d7df a3ac d4d9 b6b7 bcb8 bed6 a3a1"),
                                                        line("'[img]2.gif[/img]'"), line("bac3 c5c6 '!'")));
}

TEST_F(TableBox, ChatNeedsASpeakerAtTheTable) {
  ASSERT_TRUE(player.sitDown());
  // The unknown speaker goes first. In the other order the player's own "hello" could still be on
  // the screen and spoil the check that nothing is shown.
  for (const uint16_t speaker : {uint16_t{0xABCD}, wire::Chat::kOwnPlayer}) {
    game.server().send(server::LinkKind::Room,
                       wire::shortFrame(wire::Main::Chat, wire::encode(wire::Chat{speaker, "hello"})));
    game.wait(0.1);
    EXPECT_EQ(game.shows("hello"), speaker == wire::Chat::kOwnPlayer);
  }
}

}  // namespace
}  // namespace landlord
