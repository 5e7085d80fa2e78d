// The table's chat window: quick phrases, emoticons and the history behind three tabs, and a line to type
// in. It starts hidden and collects the history all the same.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Action.h"
#include "ui/MenuLayer.h"

namespace landlord {

class ChatPage;
class LayerNetChatRecord;
class Sprite;
class TextField;

enum class ChatState { Phrases, Emoticons, History };

class LayerNetChat : public MenuLayer<> {
 public:
  static Ref<LayerNetChat> create();
  LayerNetChat();

  /// Adds a line to the history and scrolls to it.
  void AddChatRecord(const std::string& line);

  /// While shown the window takes every touch; one outside it closes it.
  void onShow();
  void onClose();

  /// Whether the room allows free text.
  void setenableInput(bool enabled) { inputEnabled = enabled; }
  /// Types into the line.
  void SetText(const std::string& text);
  /// Turns to a page, as its tab does.
  void SetChatState(ChatState state);

  void menuInputCallback();
  void menuSendCallback();
  void menuPhraseCallback() { SetChatState(ChatState::Phrases); }
  void menuExpressionCallback() { SetChatState(ChatState::Emoticons); }
  void menuChatRecCallback() { SetChatState(ChatState::History); }
  void menuCloseChatCallback() { onClose(); }

  /// The page that is shown.
  ChatPage& page() const { return *_pages[static_cast<size_t>(chatState)]; }

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void update(float seconds) override;
  /// How far the phrases and the emoticons scroll; the history's range grows with its lines.
  void calListHeight();

 private:
  MenuItem* addButton(Ref<MenuItem> button, Point place);
  void addTabs();
  void addInputLine();
  void send(const std::string& text);
  void blinkWhileTyping();

  Node* _window;  ///< Holds the content, which shrinks as one on a narrow screen.
  std::array<ChatPage*, 3> _pages{};
  std::array<MenuItem*, 3> _tabs{};
  bool _dragging = false;

 public:
  TextField* textField = nullptr;
  Action blinkAction;  ///< Runs on the line while the keyboard is open.
  bool isBlinking = false;
  bool isKeyboardOpen = false;  ///< The input button last opened the keyboard.
  ChatPage* phrasePage;
  ChatPage* expressPage;
  LayerNetChatRecord* recordPage;
  MenuItem* phraseTab = nullptr;
  MenuItem* expressTab = nullptr;
  MenuItem* recordTab = nullptr;
  ChatState chatState = ChatState::Phrases;
  Sprite* background;
  Sprite* chatFrame;
  bool inputEnabled = true;
  Size phraseRowSize;   ///< Of one phrase's row picture.
  Size expressRowSize;  ///< Of one row of emoticons.
};

}  // namespace landlord
