/*
 * Runs the chat window: three pages of which one shows, their tabs, an input line and the touches
 * that reach them. chatState picks the page, and page() passes drags and frame updates to that one
 * alone. Typed text and the line chosen by a tap both leave through send, which closes the window
 * afterwards. The pages live in the scaled _window, while the buttons and the input line lie
 * outside it and are placed by converting their points.
 */
#include "table/layers/chat/LayerNetChat.h"

#include "core/Canvas.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "net/NetManager.h"
#include "table/layers/chat/ChatPage.h"
#include "ui/Style.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

// The window's own points, 1280 x 720 with y up.
constexpr Point kFrame{640, 241};
constexpr Point kClose{1110, 668};
constexpr Point kInput{550, 540}, kSend{1020, 540};
constexpr Point kFirstTab{284, 448};
constexpr float kTabStep = 184;

struct TabFrames {
  const char* other;
  const char* current;
};
// In the order of ChatState, as are _pages and the callbacks in addTabs; one index serves them
// all, so a new page needs the same place in each.
constexpr std::array<TabFrames, 3> kTabs{{{"phrase2.png", "phrase1.png"},
                                          {"expression2.png", "expression1.png"},
                                          {"chatrecord2.png", "chatrecord1.png"}}};

constexpr int kDepthMenu = 1, kDepthTyped = 2;
constexpr int kMaxCharacters = 64;
constexpr float kTypedShare = 0.9f;  ///< Of the input box's width.
constexpr float kBlinkSeconds = 0.25f;
/// How many rows of each list lie beyond what the page shows.
constexpr float kPhraseRowsBeyondView = 2.97f, kEmoticonRowsBeyondView = 4.85f;

}  // namespace

Ref<LayerNetChat> LayerNetChat::create() {
  return make<LayerNetChat>();
}

LayerNetChat::LayerNetChat()
    : blinkAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)}))) {
  // The sheet must be loaded before the sprites below ask for its frames by name.
  SpriteFrameCache::loadSheet(kChatSheet);
  _window = addChild(Node::create(), changePoint(0.5f, 0.5f));
  _window->setContentSize(kDesignSize);
  _window->setAnchor(kAnchorCentre);
  _window->setScale(fitScale());

  background = _window->addChild(Sprite::createFromFile("Image/chat/chat_bg.png"), kDesignSize.centre());
  chatFrame = _window->addChild(Sprite::create("chat_kuang.png"), kFrame);
  recordPage = _window->addChild(LayerNetChatRecord::create());
  phrasePage = _window->addChild(LayerNetChatPhrase::create());
  expressPage = _window->addChild(LayerNetChatExpress::create());
  _pages = {phrasePage, expressPage, recordPage};

  addMenu(kDepthMenu);
  addButton(FrameImageMenuItem::itemFromNormalImageFrame("close0.png", "close1.png",
                                                         [this] { menuCloseChatCallback(); }),
            kClose);
  addInputLine();
  addTabs();
  // Needs both the pages and the tabs, because it switches each pair together.
  SetChatState(ChatState::Phrases);
  phraseRowSize = Sprite::create("chat_text_bg.png")->contentSize();
  expressRowSize = Sprite::create("expression_bg.png")->contentSize();
  // Multiplies the two row sizes measured just above, so it cannot run earlier. It also sets the
  // history's range to 0, which is right only while the history has no lines.
  calListHeight();

  scheduleUpdate();
  setVisible(false);
}

MenuItem* LayerNetChat::addButton(Ref<MenuItem> button, Point place) {
  button->setScale(fitScale());
  // The menu is not a child of _window, so the scale and the place are applied to each button by
  // hand.
  return menu()->addChild(std::move(button), _window->toParent().apply(place));
}

void LayerNetChat::addTabs() {
  const std::array<Callback, 3> turns{[this] { menuPhraseCallback(); }, [this] { menuExpressionCallback(); },
                                      [this] { menuChatRecCallback(); }};
  for (size_t i = 0; i < kTabs.size(); ++i)
    _tabs[i] = addButton(
        FrameImageMenuItem::itemFromNormalImageFrame(kTabs[i].other, "", kTabs[i].current, turns[i]),
        kFirstTab + Point{kTabStep * static_cast<float>(i), 0});
  phraseTab = _tabs[0];
  expressTab = _tabs[1];
  recordTab = _tabs[2];
}

void LayerNetChat::addInputLine() {
  const MenuItem* box = addButton(FrameImageMenuItem::itemFromNormalImageFrame(
                                      "chat_text_input.png", "", [this] { menuInputCallback(); }),
                                  kInput);
  addButton(
      FrameImageMenuItem::itemFromNormalImageFrame("send1.png", "send2.png", [this] { menuSendCallback(); }),
      kSend);
  // Added to the layer itself, so it can take the box's position as it is, without another
  // conversion.
  textField = addChild(
      BoundedTextField::textFieldWithMyPlaceHolder("", kTextFont, CommonFunction::GetValueByDev(12),
                                                   kMaxCharacters, kTypedShare * box->boundingBox().width),
      box->position(), kDepthTyped);
  textField->setColor(kBrownText);
}

void LayerNetChat::calListHeight() {
  phrasePage->setMaxOffset(kPhraseRowsBeyondView * phraseRowSize.height);
  expressPage->setMaxOffset(kEmoticonRowsBeyondView * expressRowSize.height);
  recordPage->setMaxOffset(0);
}

void LayerNetChat::AddChatRecord(const std::string& line) {
  recordPage->AddChatRecord(line);
}

void LayerNetChat::onShow() {
  registerTouches(kModalTouchPriority, true);
  setVisible(true);
}

void LayerNetChat::onClose() {
  unregisterTouches();
  setVisible(false);
  textField->detachWithIME();
  isKeyboardOpen = false;
}

void LayerNetChat::SetText(const std::string& text) {
  textField->insertText(text);
}

void LayerNetChat::SetChatState(ChatState state) {
  chatState = state;
  for (size_t i = 0; i < _pages.size(); ++i) {
    // page() reads chatState, which is why that is set first. The tab of the shown page is
    // disabled and the other two can be pressed.
    const bool current = _pages[i] == &page();
    _pages[i]->setVisible(current);
    _tabs[i]->setEnabled(!current);
  }
}

void LayerNetChat::menuInputCallback() {
  if (!inputEnabled) return textField->setString("本服务器不允许输入聊天消息");
  isKeyboardOpen = !isKeyboardOpen;
  isKeyboardOpen ? textField->attachWithIME() : textField->detachWithIME();
}

void LayerNetChat::menuSendCallback() {
  // Where typing is not allowed, the line may hold the notice from menuInputCallback, and this
  // keeps it from being sent as a message.
  if (!inputEnabled) return;
  send(textField->getString());
  textField->setString("");
}

void LayerNetChat::send(const std::string& text) {
  // Empty text leaves the window open. That covers a press on send with nothing typed as well as a
  // drag, for which endDrag returns an empty line. Phrases and emoticons come here without a look
  // at inputEnabled, so they can be sent where typing is not allowed.
  if (text.empty()) return;
  NetManager::getNetManager()->sendChatMsg(text);
  onClose();
}

bool LayerNetChat::ccTouchBegan(const Touch& touch) {
  MenuLayer::ccTouchBegan(touch);
  // The menu has seen the touch by now, so a press on a button neither starts a drag nor closes
  // the window, even if the button lies outside the background.
  _dragging = !menuHasTouch() && background->hitTest(touch.location);
  if (_dragging)
    page().beginDrag(_window->convertToNodeSpace(touch.location));
  else if (!menuHasTouch())
    onClose();
  return true;
}

void LayerNetChat::ccTouchMoved(const Touch& touch) {
  MenuLayer::ccTouchMoved(touch);
  if (_dragging) page().drag(_window->convertToNodeSpace(touch.location));
}

void LayerNetChat::ccTouchEnded(const Touch& touch) {
  MenuLayer::ccTouchEnded(touch);
  // The flag is cleared before send, which may close the window, so no drag outlives its touch.
  if (std::exchange(_dragging, false)) send(page().endDrag(_window->convertToNodeSpace(touch.location)));
}

void LayerNetChat::update(float /*seconds*/) {
  // Only the shown page advances; one left in mid-glide waits until its tab is chosen again.
  page().undateState();
  blinkWhileTyping();
}

void LayerNetChat::blinkWhileTyping() {
  // Runs every frame but acts only when the line gains or loses the keyboard. It asks the line
  // itself, not isKeyboardOpen, which records just the presses on the input box.
  if (isBlinking == textField->isAttached()) return;
  isBlinking = !isBlinking;
  textField->stopAllActions();
  // The fade may have been stopped halfway, which would leave the text pale.
  textField->setOpacity(kOpaque);
  if (isBlinking) textField->runAction(blinkAction);
}

}  // namespace landlord
