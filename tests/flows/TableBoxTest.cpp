// What the room and the host can put before a player at the table, and how the remote answers it.
#include "core/pay/PayManager.h"
#include "core/rooms/Match.h"
#include "net/MessageDelegate.h"
#include "table/layers/cards/LayerMyCards.h"
#include "tests/flows/TableFlow.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

namespace landlord {
namespace {

using testing::IsEmpty;

class TableBox : public TableFlow {
 protected:
  void receiveSystemMessage(enSysMsgType type, const std::string& text) {
    CMD_CM_SPC_SysMsg message{.dwMsgID = type};
    message.szText.set(text);
    receive(wire::Cmd::SpecialSystemMessage, wire::bytesOf(message));
  }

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
  sentCommands();
  for (const Key key : {Key::Enter, Key::Back}) {
    ASSERT_NO_FATAL_FAILURE(receiveRanking());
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
  EXPECT_EQ(me().status, wire::kUserSeated);

  player.table().onKey(Key::Back);  // With no frame after it, in which the room list would act on the claim.
  EXPECT_TRUE(Match::getMatch()->rewardPending);
  game.wait(0.1);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_EQ(game.server().openLinks(server::LinkKind::Room), 0);
}

TEST_F(TableBox, ClosingARankWithoutAPrizeLeaves) {
  ASSERT_TRUE(player.sitDown());
  receiveSystemMessage(SYSMSGTYPE_RANK_NO_PRIZE, "第九名");
  game.key(Key::Enter);
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(TableBox, TooFewBeansHasTheHandOnItsButtonWhichLeaves) {
  ASSERT_TRUE(player.sitDown());
  receive(wire::Cmd::BuyGoldTip);
  game.wait(3);  // The others sit down meanwhile.
  const MenuItem& button = *player.table().getLayerMsgBoxYesOrNo()->confirmButton();
  const auto* hand = game.findNode([&](const Node& node) {
    return dynamic_cast<const HandSprite*>(&node) && node.parent() == &player.table();
  });
  EXPECT_TRUE(hand->isShown() && hand->worldBox().overlaps(button.worldBox()));
  EXPECT_GT(hand->depth(), player.table().getLayerMsgBoxYesOrNo()->depth());

  game.tap(button);
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(TableBox, APaymentAddsWhatWasBought) {
  ASSERT_TRUE(player.sitDown());
  const int beans = me().getBean();
  const int rubies = me().rubies;
  const auto pay = [](PayType type, int yuan) {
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

TEST_F(TableBox, ChatNeedsASpeakerAtTheTable) {
  ASSERT_TRUE(player.sitDown());
  for (const uint16_t speaker : {uint16_t{0xABCD}, wire::Chat::kOwnPlayer}) {
    game.server().send(server::LinkKind::Room,
                       wire::shortFrame(wire::Main::Chat, wire::encode(wire::Chat{speaker, "hello"})));
    game.wait(0.1);
    EXPECT_EQ(game.shows("hello"), speaker == wire::Chat::kOwnPlayer);
  }
}

}  // namespace
}  // namespace landlord
