// The user panel and its tabs, on the hall and the room list.
#include "account/LayerPersnalSet.h"
#include "account/panel/LayerSend.h"
#include "account/panel/LayerShopProperty.h"
#include "account/panel/UserInfo.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"
#include "net/NetManager.h"
#include "shop/LayerShopWithScene.h"
#include "tests/flows/HallFlow.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/HeadSprite.h"

namespace landlord {
namespace {

using enum enumUserInfoPage;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Pictures are found by their frame names and tapped as a player would, while the checks read the
// panel, the user's record and the server's copy of the player.
class UserPanel : public HallFlow {
 protected:
  // The panel belongs to the hall screen, so the room list has to be reached before a page can be
  // shown.
  Driver& open(enumUserInfoPage page) {
    toRoomList();
    panel().show(page);
    return *driver;
  }

  UserInfo& panel() { return *driver->find<HallScreen>()->getUserInfo(); }
  static PropertyManager& properties() { return *PropertyManager::getPropertyManager(); }

  /// The `nth` shown picture of that name, from 0.
  void tap(std::string_view frame, int nth = 0) {
    // The count goes down only at a shown picture of the right name, because && stops earlier for
    // all others. With nth = 1 the first match leaves 0 and is refused, and the second is taken.
    const Node* picture = driver->findNode([&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      return sprite && sprite->isShown() && sprite->frameName() == frame && nth-- == 0;
    });
    ASSERT_TRUE(picture) << frame;
    driver->tap(*picture);
  }

  void saveNickname(const std::string& nickname) {
    // The nickname is the second of the edit boxes. The tap must attach its field before anything
    // is typed, and the old name is cleared so that the new one does not follow it.
    tap("ui_bgedit.png", 1);
    ASSERT_TRUE(Input::attachedField());
    Input::attachedField()->setString("");
    driver->type(nickname);
    tap("ui_btnsave0.png");
    driver->wait(0.5);
  }

  LayerPersnalSet& openChooser() {
    // Only a head inside the panel will do, as the screen may show others.
    driver->tap(*driver->findNode([&](const Node& node) {
      return dynamic_cast<const HeadAnimation*>(&node) && panel().isAncestorOf(node);
    }));
    return *driver->find<LayerPersnalSet>();
  }
};

TEST_F(UserPanel, AChangeResultOnTheHallLeavesThePanelHiddenAndHarmless) {
  Driver& game = toHall();
  game.key(Key::Back);  // The daily gift.
  ASSERT_EQ(game.find<UserInfo>(), nullptr);
  // The request goes out with no panel in existence; it is the answer that brings one about, and
  // that one must stay hidden.
  NetManager::getNetManager()->changeUserInfo(kLastHeadId, "小桃");
  game.wait(0.5);
  ASSERT_TRUE(game.find<UserInfo>());
  EXPECT_FALSE(panel().isVisible());
  EXPECT_TRUE(game.shows("修改用户信息成功") && game.shows("小桃"));
  // The tap has to reach the hall beneath: a hidden panel may not take touches.
  game.tap({640, 605});
  EXPECT_TRUE(reaches("rooms"));
}

TEST_F(UserPanel, ALongNicknameIsSavedInWholeCharacters) {
  Driver& game = open(MyInfo);
  saveNickname("一二三四五六七八九十一二三四五六七八");
  const std::string saved = game.server().player()->nickname;
  // Of the 18 characters typed, the first 15 are kept.
  EXPECT_EQ(saved, "一二三四五六七八九十一二三四五");
  // The client's own copy may be shorter than the server's, but it must be the beginning of the
  // same name.
  EXPECT_TRUE(!me().getNickName().empty() && saved.starts_with(me().getNickName()));
  // Each of these characters takes as many bytes as 一, so a name cut inside one would leave a
  // remainder.
  EXPECT_EQ(me().getNickName().size() % std::string_view("一").size(), 0);
}

TEST_F(UserPanel, ANewHeadIsSavedAtOnceAndARefusedChangeIsUndone) {
  Driver& game = open(MyInfo);
  const std::string nickname = me().getNickName();
  // The next head, counted from 1 and wrapping round: the last one, kHeadCount, gives 0 + 1 = 1.
  const int head = panel().headIndex() % LayerPersnalSet::kHeadCount + 1;
  openChooser().selectRole(head);
  game.wait(0.5);
  // The server and the user's record number the heads differently from the panel, so the index is
  // converted before it is compared.
  const int headId = CommonFunction::GetNetIcoIdByIco(head);
  EXPECT_EQ(game.server().player()->faceId, headId);
  // Odd heads light the boy's button, even ones the girl's.
  EXPECT_TRUE(game.showsPicture(head % 2 == 1 ? "ui_btnboy0.png" : "ui_btngirl0.png"));

  tap("ui_bgedit.png", 1);
  Input::attachedField()->setString("");
  // Choosing a head saves at once, and with it the nickname field, which is empty now. The change
  // is refused as a whole, so the head as well as the name must return to what was saved before.
  openChooser().selectRole(head % LayerPersnalSet::kHeadCount + 1);
  game.wait(0.5);
  EXPECT_TRUE(game.shows("昵称不能为空"));
  EXPECT_EQ(me().getNickName(), nickname);
  EXPECT_EQ(me().getHeadID(), headId);
  EXPECT_EQ(panel().headIndex(), head);
  tap("ui_bgedit.png", 1);
  EXPECT_EQ(Input::attachedField()->getString(), nickname);
}

TEST_F(UserPanel, ItsHeadKeepsItsEyesOpen) {
  Driver& game = open(MyInfo);
  const std::string shut = headFrame(panel().headIndex(), true);
  const auto eyesShut = [&] {
    return game.findNode([&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      return sprite && sprite->isShown() && sprite->frameName() == shut && panel().isAncestorOf(node);
    });
  };
  // A blinking head would first shut its eyes within six seconds, for a tenth of one.
  for (int tick = 0; tick < 140; ++tick) {
    // 140 steps of 0.05 make 7 seconds, past the six in which a first blink would come, and a step
    // is half as long as a blink, so none can fall between two looks.
    game.wait(0.05);
    ASSERT_FALSE(eyesShut()) << tick;
  }
}

TEST_F(UserPanel, BackClosesTheChooserThenThePanelAndNoKeyReachesTheRooms) {
  Driver& game = open(MyInfo);
  const LayerPersnalSet& chooser = openChooser();
  // Enter must pass neither to the panel nor to the rooms; Back then closes the chooser alone, the
  // topmost of the two.
  press({Key::Enter, Key::Back});
  EXPECT_TRUE(!chooser.isVisible() && panel().isVisible());
  game.key(Key::Back);
  // Leaves time for a room to be entered, in case a key had reached the list.
  game.wait(2);
  EXPECT_FALSE(panel().isVisible());
  EXPECT_EQ(game.screen(), "rooms");
}

TEST_F(UserPanel, TheRankingsAreTheHallsAndThePlainPageLeavesThemAlone) {
  Driver& game = open(GameInfo);
  GlobalData& global = *GlobalData::getGlobalData();
  // A copy, not a reference, so that the check after the plain page is created would notice a
  // change to the shared rankings.
  const RankingRow first = global.overallRanking[0];
  ASSERT_EQ(first.rank, 1);
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({first.nickname, first.position, std::to_string(first.gold),
                                                   "我的排名:" + me().getAllRankStr()}));
  // Values planted in the shared data: seeing them on the tab proves that the tab reads from
  // there.
  global.areaRanking[9].nickname = "邻居";
  me().areaRank = 77;
  tap("ui_tabrankm0.png");
  EXPECT_TRUE(game.shows("邻居") && game.shows("我的排名:77"));
  tap("ui_tabranka.png");
  EXPECT_FALSE(game.shows("邻居"));

  LayerSend* plain = rooms().addChild(LayerSend::create());
  EXPECT_EQ(global.overallRanking[0].gold, first.gold);
  // The planted neighbour appears here as well, so the plain page shows the shared rankings
  // although it is outside the panel.
  plain->ShowRank(RankingKind::Area);
  EXPECT_TRUE(game.shows("邻居"));
}

TEST_F(UserPanel, TheSafetyPageChecksItsFormAndSendsNothing) {
  Driver& game = open(SafeInfo);
  // Drops the frames of the way here, so that the last check covers only this page.
  game.server().takeReceivedFrames();
  tap("ui_btnbind0.png");
  EXPECT_TRUE(game.shows("近期开放，敬请期待"));
  tap("ui_btnmodify0.png");
  EXPECT_TRUE(game.shows("请填写密码！"));
  int box = 0;
  // The three boxes are filled in order. The second and third entries differ, which is what the
  // form must object to, and each has five letters, shown as five stars.
  for (const char* password : {"older", "newer", "other"}) {
    tap("ui_bgedit.png", box++);
    game.type(password);
  }
  tap("ui_btnmodify0.png");
  EXPECT_TRUE(game.shows("密码确认错误") && game.shows("*****"));

  tap("ui_tabmyinfo.png");
  tap("ui_tabsafe.png");
  // Leaving the tab must clear the passwords and let go of the field that took the typing.
  EXPECT_FALSE(game.shows("*****") || Input::attachedField());
  EXPECT_THAT(game.server().takeReceivedFrames(), IsEmpty());
}

TEST_F(UserPanel, ThePropsTabListsWhatItCanShowAndSellsNothing) {
  Driver& game = toRoomList();
  properties().setCount(Property::kRuby, 12);
  properties().setCount(Property::kGoldBox, 1);
  properties().add({.id = 99, .name = "无图", .picture = "", .price = {}});
  panel().show(MyInfo);
  tap("ui_tabmyprop.png");
  // Three kinds were prepared, but one entry is left: the item without a picture and the box are
  // not listed on this page.
  EXPECT_THAT(game.find<LayerShopPropertyItems>()->children(), SizeIs(1));
  tap("redstone.png");
  EXPECT_THAT(game.host().calls("payFeeCallByCpp"), IsEmpty());
  properties().setCount(Property::kRuby, 22);
  // The new count appears only once the panel has been reset, which reads the properties again.
  panel().reset();
  EXPECT_THAT(game.texts(), Contains("22个"));

  panel().hide();
  EXPECT_FALSE(game.find<LayerShopProperty>()->isVisible());
}

TEST_F(UserPanel, AListOfAnotherPageSellsRubiesAndTurnsItsPages) {
  // With this setting a payment gets no result, so the first purchase stays open while the next
  // tap is made.
  Driver& game = toRoomList(R"({"payment": "none"})");
  for (const Property& kind : PropertyManager::allKinds()) properties().setCount(kind.id, 1);
  // One more item than the known kinds, so that the list runs to a second page for the drag to
  // reach.
  properties().add({.id = 99, .name = "第七件", .picture = "huafeiquan.png", .price = {}});
  LayerShopProperty* list = rooms().addChild(LayerShopProperty::create(), 9);
  list->setScissorArea({300, 100, 680, 465}, enPropertyDisplayPage::Boxes);
  list->show(kMenuTouchPriority - 2);
  game.drag({500, 250}, {320, 250});
  // Pages count from 0, so this is the second one.
  EXPECT_EQ(list->page(), 1);
  game.wait(1);
  list->setPage(0);
  // The box buys nothing, the first ruby tap asks for a payment, and the second is ignored while
  // that one is open: one call for three taps.
  for (const char* picture : {"baoxiang_gold.png", "redstone.png", "redstone.png"}) {
    tap(picture);
    game.wait(1);
  }
  EXPECT_THAT(game.host().calls("payFeeCallByCpp"), SizeIs(1)) << "none for a box, and none while one waits";
}

TEST_F(UserPanel, RechargeOpensTheRoomListsShop) {
  Driver& game = open(MyInfo);
  tap("ui_recharge0.png");
  const auto* shop = game.find<LayerShopWithScene>();
  EXPECT_TRUE(shop && shop->isVisible());
  // The panel has to give way, or it would lie over the shop.
  EXPECT_FALSE(panel().isVisible());
}

}  // namespace
}  // namespace landlord
