// The table when its link fails, and when the program goes to the background.
#include "app/GameApp.h"
#include "core/GlobalData.h"
#include "engine/Audio.h"
#include "net/NetManager.h"
#include "net/PingManager.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/MyCard.h"
#include "tests/flows/TableFlow.h"
#include "wire/CommonRecords.h"

namespace landlord {
namespace {

using server::LinkFault;
using server::LinkKind;

class TableLink : public TableFlow {
 protected:
  // Each test begins at the player's opening turn with a working link. If the start fails, the
  // fatal failure here keeps the test body from running.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(startAsLandlord()); }

  void loseLinkSilently() {
    // Silence does not close the link, so the client has to notice by itself; hence the wait for
    // the box with its cursor on Reconnect.
    ASSERT_TRUE(game.server().breakLink(LinkKind::Room, LinkFault::Silence));
    ASSERT_TRUE(player.awaitCursor(TableCursor::Reconnect));
    EXPECT_TRUE(game.shows("掉线啦！我们正努力帮您重新连接。"));
  }

  // Returns a tenth of a second after the return to the foreground. Whether the music plays again
  // by then is left to the caller.
  void stayInBackground(double seconds) {
    GameApp::getGameApp()->applicationDidEnterBackground();
    game.wait(seconds);
    EXPECT_TRUE(Audio::isMusicPaused());
    GameApp::getGameApp()->applicationWillEnterForeground();
    game.wait(0.1);
  }
};

TEST_F(TableLink, ASilentLinkIsReopenedWithTheServersCards) {
  // The link falls silent before the play, so the table shows cards as played that the server
  // still counts in the hand. The helper below then waits for the box.
  ASSERT_TRUE(game.server().breakLink(LinkKind::Room, LinkFault::Silence));
  player.raiseExactly({player.shownCards().GetHead().cbValue});
  game.key(Key::Enter);  // This play never arrives.
  ASSERT_NO_FATAL_FAILURE(loseLinkSilently());

  const LayerOutCards& played = *player.table().getLayerOutCards();
  ASSERT_NE(played.childByTag(kOwnSeat), nullptr);
  // The cursor stands on Reconnect, so Enter starts the new link.
  game.key(Key::Enter);
  EXPECT_NE(played.childByTag(kOwnSeat), nullptr) << "the table is left as it was until the server tells";
  ASSERT_TRUE(game.waitUntil([&] { return !player.table().isCovered(); }));
  game.wait(0.1);
  // The server's word wins: the cards laid down in vain are back in the hand.
  EXPECT_EQ(player.shownCards(), truth().cards);
  EXPECT_EQ(played.childByTag(kOwnSeat), nullptr) << "the play that never arrived is off the table";
  EXPECT_FALSE(GlobalData::getGlobalData()->isReconnect);
  EXPECT_FALSE(player.view().GetAutoPlay());
  EXPECT_TRUE(player.playToResult());
}

TEST_F(TableLink, AFailedReconnectionAsksAgainAndCanBeGivenUp) {
  player.playTurn();
  ASSERT_TRUE(player.awaitTurn());
  ASSERT_NO_FATAL_FAILURE(loseLinkSilently());
  // This concerns the link that the reconnection is about to open, so the first attempt is bound
  // to fail.
  game.server().breakNextLink(LinkKind::Room, LinkFault::Silence);
  // The first Enter starts the attempt; Back and the second Enter fall on the overlay, where Back
  // must not give up the hand.
  press({Key::Enter, Key::Back, Key::Enter});  // The wait overlay takes no keys.
  EXPECT_EQ(player.table().cursor(), TableCursor::None);

  ASSERT_TRUE(player.awaitCursor(TableCursor::Reconnect));
  // Left moves off Reconnect to the other answer, and Enter takes it.
  press({Key::Left, Key::Enter});
  EXPECT_EQ(game.screen(), "rooms");
  // The view outlives the table's screen and must no longer point at it.
  EXPECT_EQ(player.view()._pUI, nullptr);
}

TEST_F(TableLink, AReconnectionThatLogsOnButBringsNoSeatRunsOutOfTime) {
  constexpr int kLogonFrames = 3;
  ASSERT_NO_FATAL_FAILURE(loseLinkSilently());
  // The next link carries three frames and then falls silent, enough for the logon but not for the
  // seat.
  game.server().breakNextLink(LinkKind::Room, LinkFault::Silence, kLogonFrames);
  game.key(Key::Enter);
  game.wait(1);
  PingManager::getPingManager()->stop();  // As if the room went on answering pings.
  game.wait(28);
  // About 29 seconds after Enter the attempt is still waiting; 3 seconds later it has been given
  // up. The limit lies between the two.
  EXPECT_EQ(player.table().cursor(), TableCursor::None);
  game.wait(3);
  EXPECT_TRUE(game.shows("服务器连接未成功，我们正在努力帮您重新连接。"));

  game.key(Key::Enter);
  // The fault applied to one link only, so this attempt gets through.
  EXPECT_TRUE(game.waitUntil([&] { return !player.table().isCovered(); }, 1));
}

TEST_F(TableLink, AClosedLinkEndsAtTheRoomList) {
  // A dropped link, unlike a silent one, brings no question: the room list must be there within a
  // second.
  game.server().breakLink(LinkKind::Room, LinkFault::Drop);
  EXPECT_TRUE(game.waitUntil([&] { return game.screen() == "rooms"; }, 1));
}

// The server's word that the link is closed for good: the room list says why and does not go back in.
TEST_F(TableLink, ALinkClosedForGoodEndsAtTheRoomListWithTheServersWord) {
  CMD_CM_SPC_SysMsg notice{.dwMsgID = SYSMSGTYPE_NOT_MATCHTIME};
  notice.szText.set("您的账号已在别处进入本房间，这里的连接已关闭。");
  // The notice has to arrive before the drop, so that the client knows the reason when the link
  // closes.
  ASSERT_TRUE(game.server().send(LinkKind::Room,
                                 wire::longFrame(wire::Cmd::SpecialSystemMessage, wire::bytesOf(notice))));
  ASSERT_TRUE(game.server().breakLink(LinkKind::Room, LinkFault::Drop));
  ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "rooms"; }, 1));
  // Time enough for the room list to go back in by itself, were it going to; the test of a hand
  // given up allows it the same five seconds.
  game.wait(5);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_TRUE(game.shows("别处"));
  EXPECT_EQ(NetManager::getNetManager()->getEncTcpRoom(), nullptr);
  // This Enter only closes the notice. It must not also pick the station beneath, which the next
  // second would bring to light.
  game.key(Key::Enter);
  EXPECT_FALSE(game.shows("别处"));
  game.wait(1);
  EXPECT_EQ(game.screen(), "rooms") << "only a station that the player picks";
}

TEST_F(TableLink, ANewTableTakesUpAHandThatWasGivenUp) {
  player.playTurn();
  ASSERT_TRUE(player.awaitTurn());
  ASSERT_NO_FATAL_FAILURE(loseLinkSilently());
  game.key(Key::Back);
  ASSERT_EQ(game.screen(), "rooms");
  // Either way back is accepted: the room list goes in by itself within five seconds, or the
  // player sits down.
  ASSERT_TRUE(game.waitUntil([&] { return game.screen() == "table"; }, 5) || player.sitDown());

  game.wait(0.1);
  EXPECT_EQ(player.shownCards(), truth().cards);
  // The seat comes back into a running hand, so no readiness may be shown.
  EXPECT_FALSE(game.showsPicture("ready1.png"));
  ASSERT_TRUE(player.awaitTurn());
  const LayerMyCards& hand = *player.table().getLayerMyCards();
  EXPECT_EQ(hand.cards().at(hand.cursorIndex)->color(), LayerMyCards::kCursorTint);
  EXPECT_TRUE(player.playToResult());
}

TEST_F(TableLink, TheHandGoesOnAfterTheBackground) {
  stayInBackground(5);
  // The music does not start at once on the return; it is still paused here and plays within the
  // next two seconds.
  EXPECT_TRUE(Audio::isMusicPaused());
  game.wait(2);
  EXPECT_FALSE(Audio::isMusicPaused());
  EXPECT_EQ(player.shownCards(), truth().cards);
  EXPECT_TRUE(player.playToResult());
}

TEST_F(TableLink, ALongBackgroundIsCaughtUpWith) {
  stayInBackground(70);
  ASSERT_EQ(game.screen(), "table");
  // The cards are not compared here, as they are after the short absence; that the hand can still
  // be played to its result shows that the table has caught up.
  EXPECT_TRUE(player.playToResult());
}

TEST_F(TableLink, ALinkThatDiedInTheBackgroundEndsAtTheRoomListWithSound) {
  // The link breaks while the program is already in the background. The helper then reports the
  // background a second time, so the pause must bear being asked for twice and still end with one
  // return.
  GameApp::getGameApp()->applicationDidEnterBackground();
  game.server().breakLink(LinkKind::Room, LinkFault::Drop);
  stayInBackground(1);
  EXPECT_EQ(game.screen(), "rooms");
  EXPECT_FALSE(Audio::isMusicPaused());
}

}  // namespace
}  // namespace landlord
