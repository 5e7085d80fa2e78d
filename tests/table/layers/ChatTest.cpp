/*
 * Works the chat window by touch and by its page. A drag scrolls the lines and glides on after
 * release, while a tap picks the line under it after the scroll offset is applied. Tests that need
 * the text of a line ask the page itself, because a tap that picks one closes the window.
 */
#include "core/CommonFunction.h"
#include "table/layers/chat/ChatPage.h"
#include "table/layers/chat/LayerNetChat.h"
#include "tests/table/layers/TableLayerTest.h"

namespace landlord {
namespace {

using testing::Contains;
using testing::Not;

class Chat : public TableLayerTest {
 protected:
  static constexpr Point kInputBox{550, 540}, kSendButton{1020, 540}, kHistoryTab{650, 450};

  Chat() { chat.onShow(); }

  // The short wait before the release gives the movement a speed, which the glide depends on.
  static void drag(Point from, float rise) {
    Input::touch(TouchPhase::Began, from);
    Input::touch(TouchPhase::Moved, from + Point{0, rise});
    wait(0.02f);
    Input::touch(TouchPhase::Ended, from + Point{0, rise});
  }

  // Begins and ends a drag at one point, which the page treats as a tap. It returns the line
  // there, or an empty string, without going through the window.
  std::string lineAt(Point point) {
    chat.page().beginDrag(point);
    return chat.page().endDrag(point);
  }

  LayerNetChat& chat = *screen.getLayerNetChat();
};

TEST_F(Chat, ATapChoosesWhatLiesUnderItAfterScrolling) {
  EXPECT_EQ(lineAt({640, 300}), CommonFunction::getPhrases(1));
  drag({640, 100}, 280);
  EXPECT_TRUE(chat.isVisible());
  EXPECT_EQ(lineAt({640, 100}), CommonFunction::getPhrases(7));
  EXPECT_EQ(lineAt({640, 490}), "") << "a row that has scrolled out of view";

  chat.SetChatState(ChatState::Emoticons);
  EXPECT_EQ(lineAt({263, 368}), "[img]1.gif[/img]");
  // Lies beside the emoticon above, in a gap that belongs to none.
  EXPECT_EQ(lineAt({325, 368}), "");
  drag({640, 80}, 320);
  EXPECT_EQ(lineAt({1007, 100}), "[img]70.gif[/img]");
  tap({1007, 100});
  EXPECT_FALSE(chat.isVisible());
}

TEST_F(Chat, ADragGlidesOnAndStopsAtTheEnd) {
  drag({640, 100}, 40);
  EXPECT_EQ(chat.page().offset(), 40);
  wait(2);
  // The finger moved the page by 40, and the glide carries it on to its end near 193.
  EXPECT_NEAR(chat.page().offset(), 193, 1);
}

TEST_F(Chat, TheHistoryScrollsOnlyOnceItIsFullAndFollowsTheNewestLine) {
  tap(kHistoryTab);
  chat.AddChatRecord("小桃说:你好");
  drag({640, 100}, 200);
  EXPECT_EQ(chat.page().offset(), 0);
  EXPECT_THAT(frames(&chat), Not(Contains("scrollbar.png")));

  // Ten lines no longer fit. The page moves to the newest without a drag, and the scrollbar
  // appears.
  for (int line = 0; line < 9; ++line) chat.AddChatRecord("小桃说:你好");
  EXPECT_NEAR(chat.page().offset(), 78, 1);
  EXPECT_THAT(frames(&chat), Contains("scrollbar.png"));
}

TEST_F(Chat, TypingWorksAgainAfterClosingAndOnlyWhereTheRoomAllowsIt) {
  tap(kInputBox);
  // Sending an empty input keeps the window open.
  tap(kSendButton);
  EXPECT_TRUE(chat.isVisible());
  // A touch outside closes the window, which must also let go of the input field, or typing would
  // fail the next time.
  tap({20, 400});
  EXPECT_FALSE(chat.isVisible());
  EXPECT_EQ(Input::attachedField(), nullptr);

  chat.onShow();
  tap(kInputBox);
  Input::insertText("好牌");
  tap(kSendButton);
  EXPECT_FALSE(chat.isVisible());

  chat.setenableInput(false);
  chat.onShow();
  // With typing switched off, these taps must bring up the refusal.
  for (const Point button : {kInputBox, kInputBox, kSendButton}) tap(button);
  EXPECT_THAT(texts(&chat), Contains("本服务器不允许输入聊天消息"));
}

}  // namespace
}  // namespace landlord
