// What the servers give the player to read, and which screen gets it.
#include "core/pay/PayManager.h"
#include "core/rooms/Match.h"
#include "net/SysMsgQueue.h"
#include "tests/net/Session.h"

namespace landlord::test {
namespace {

using Texts = Session;

TEST_F(Texts, ServerPhrasesAreReworded) {
  // The second phrase becomes the very text that the third row rewords, and is left at that: a
  // phrase is reworded once, not again and again. An empty list means that nothing is shown.
  const std::pair<const char*, Notes> cases[] = {
      {"服务器已满,该游戏房间已经爆满", {"抱歉，该房间已爆满，请返回房间列表选择别的\n房间"}},
      {"用名或密码错误", {"登录失败：密码错误"}},
      {"登录失败：密码错误", {"登陆失败：您输入的密码有误，请重新尝试。"}},
      {"MBMSG:很遗憾,复活失败", {"很遗憾,复活失败,欢迎下次再来参加比赛.", "很遗憾,复活失败"}},
      {"a提示MBMSG:100%s", {"100%s"}},
      {"由于您的超级豆不足，系统已经送给您", {}},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(fromHall("c8 01 0000 0000 ff00 " + gbk(text)), shown) << text;
}

TEST_F(Texts, BoxesAndSpecialMessagesAreStoredBeforeTheyAreShown) {
  show(UI_Room);
  EXPECT_EQ(fromRoom("c8 0d 0000 25000000 02000000 00*33 'sure?'"), Notes{"box sure?"});
  // The unary plus turns the fields into plain values that a tuple can hold; 25000000 is 37, low
  // byte first.
  EXPECT_EQ(std::tuple(+global.msgBox.dwBoxID, +global.msgBox.dwParam), std::tuple(37, 2));
  // A request too short to reach its text is still a box, with zeros for what it leaves out.
  EXPECT_EQ(fromRoom("c8 0d 0000 26000000 03"), Notes{"box "});
  // The lone byte 03 is the low byte of dwParam, and the three missing ones count as zero.
  EXPECT_EQ(std::tuple(+global.msgBox.dwBoxID, +global.msgBox.dwParam), std::tuple(38, 3));
  EXPECT_EQ(fromRoom("c8 0d 0000"), Notes{"box "});
  EXPECT_EQ(global.msgBox.dwBoxID, 0);

  // The body is 41 + 8 + 137 + 1 + 295 = 482 bytes. One byte more, as below, and the message is
  // not shown.
  const std::string clientBox = "9b 02 0000 00*41 'MBMSG:hi' 00*137 01 00*295";
  EXPECT_EQ(fromRoom(clientBox), Notes{"hi"});
  EXPECT_EQ(fromRoom(clientBox + " 00"), Notes{});

  EXPECT_EQ(fromRoom("c8 15 0000 08000000 00*6 04000000 00*4 b6b7"), Notes{"special 斗"});
  EXPECT_EQ(std::tuple(global.missionText, global.missionBoxKind), std::tuple("斗", 4));
  show(UI_Logo);
  EXPECT_EQ(fromHall("c8 15 0000 05000000 00*14 'eight'"), Notes{});
  EXPECT_EQ(Match::getMatch()->matchTimeText, "eight");
}

TEST_F(Texts, AnEventFollowsANewScreenAndSparesADeadOne) {
  struct Table : ScreenEvents {
    // Changes the scene in the middle of the event, which must then reach the new scene as well.
    void onNetGameDisConnection() override { MessageDelegate::getMessageDelegate()->setScene(next, UI_Room); }
    ScreenEvents* next = nullptr;
  };
  {
    Table table;
    table.next = &screen;
    dispatcher.setScene(&table, UI_Game);
    dispatcher.onNetGameDisConnection();
    EXPECT_EQ(screen.heard(), Notes{"disconnected"});
  }
  EXPECT_TRUE(dispatcher.onPayRet({}));

  // The table is destroyed at the end of this statement, so the dispatcher must notice by itself
  // that its scene is gone.
  dispatcher.setScene(std::make_unique<Table>().get(), UI_Game);
  EXPECT_FALSE(dispatcher.getScene());
  EXPECT_FALSE(dispatcher.onPayRet({}));
}

class Marquee : public Session {
 protected:
  // The eight bytes are the span in seconds and the number of times. The text is filled up with
  // zeros to 256 bytes and must not be longer, or the subtraction would wrap.
  void announce(const std::string& text, const std::string& spanAndTimes = "00*8",
                const std::string& kind = "00") {
    fromHall(fmt::format("c8 14 0000 {} 0000 {} '{}' 00*{}", kind, spanAndTimes, text, 256 - text.size()));
  }

  /// Shows, and at once ends, what is due after that many seconds.
  std::string shownAfter(int seconds) {
    passSeconds(seconds);
    queue.getNextPlayingSysMsg();
    std::string text = queue.getUTF8SysMsg();
    queue.onPlayingMsgOver();
    return text;
  }

  SysMsgQueue& queue = *SysMsgQueue::getSysMsgQueue();
};

TEST_F(Marquee, MessagesKeepTheirScheduleAndTheGap) {
  announce("twice", "1e000000 02000000");
  announce("never", "ffffffff 01000000");
  announce("not for the marquee", "00*8", "01");
  announce("one");
  announce("two");
  // Each number counts from the step before. Eleven seconds must separate two messages; "twice"
  // has a span of 1e, or 30, so it first appears at second 33 and again 31 later. A count of zero
  // still shows a message once.
  const std::pair<int, const char*> schedule[] = {{10, ""},      {1, "one"}, {10, ""},     {1, "two"},
                                                  {11, "twice"}, {30, ""},   {1, "twice"}, {99, ""}};
  for (const auto& [seconds, text] : schedule) EXPECT_EQ(shownAfter(seconds), text);
}

TEST_F(Marquee, AFullQueueDropsTheFirstToArriveWhereverItStands) {
  announce("first", "00000000 05000000");
  for (int i = 1; i < 100; ++i) announce(std::to_string(i));
  // Shown once with repeats left, it now waits behind the others. It is still the oldest of the
  // hundred, so "100" pushes it out and its repeats never come.
  EXPECT_EQ(shownAfter(11), "first");
  announce("100");
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(shownAfter(11), std::to_string(i));
  EXPECT_EQ(shownAfter(11), "");
}

}  // namespace
}  // namespace landlord::test
