// The remote at the table: the pointing hand, the keys, and the tips that explain them.
#include "account/dialogs/LayerSet.h"
#include "core/Canvas.h"
#include "core/GameSound.h"
#include "core/NetUser.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/chat/LayerNetChat.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/screen/KeyTips.h"
#include "table/screen/LayerMsgBoxOnConnectClose.h"
#include "table/screen/SceneNetGame.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/Modal.h"

namespace landlord {
namespace {

using enum TableCursor;

/// The buttons that stand side by side, from left to right.
struct Neighbours {
  TableCursor left;
  TableCursor right;
};
// Double stands in two rows, which joins three buttons into a chain: rightwards from NoDouble
// comes Double, then SuperDouble. No cursor appears twice on the same side, so the first match in
// beside() is the only one.
constexpr Neighbours kNeighbours[] = {{NoCall, Call},        {NoRob, Rob},        {NoDouble, Double},
                                      {Double, SuperDouble}, {LeaveNo, LeaveYes}, {BackToRooms, Reconnect}};

/// Going back to the room list has no button in the connection-lost box; the hand points here for it.
constexpr Point kBackToRoomsAt{400, 426};

// Both limits are exclusive: a second Back press counts as a double press from 51 to 299 ms after
// the first. Anything closer is taken for key bounce.
constexpr int32_t kBounceMs = 50;
constexpr int32_t kDoublePressMs = 300;
constexpr float kDoublePressCheckSeconds = 0.25f;
constexpr int kRefusalSeconds = 2;

TableCursor beside(TableCursor cursor, bool rightwards) {
  for (const auto& [left, right] : kNeighbours)
    if (cursor == (rightwards ? left : right)) return rightwards ? right : left;
  // At the end of a row, or for a cursor without neighbours such as Ready, the cursor stays where
  // it is.
  return cursor;
}

bool inHand() {
  return NetUser::getMyNetUser()->status == wire::kUserPlaying;
}

}  // namespace

// The topmost box decides which of the three remembered cursors counts. A box other than the
// question and the connection-lost box gives None, which hides the hand. As box is not null by
// then, a layer not yet created, whose peek() is null, cannot match it.
TableCursor SceneNetGame::cursor() const {
  const Node* box = topModal(*this);
  if (!box) return _tableCursor;
  if (box == _yesOrNo.peek()) return _questionCursor;
  return box == _connectionLost.peek() ? _reconnectCursor : None;
}

// Because it goes by cursor(), this is true only while the question box is the topmost one.
bool SceneNetGame::IsCursorIn_IfTuichu() const {
  const TableCursor at = cursor();
  return at == LeaveYes || at == LeaveNo || at == TooFewBeans;
}

void SceneNetGame::SetCurSor_MingPai() {
  setCursor(MingPai);
}

void SceneNetGame::SetCursor_JiaoDizhu(bool call) {
  setCursor(call ? Call : NoCall);
}

void SceneNetGame::SetCursor_QiangDizhu(bool rob) {
  setCursor(rob ? Rob : NoRob);
}

void SceneNetGame::SetCursor_JiaBei(bool doubles) {
  setCursor(doubles ? Double : NoDouble);
}

void SceneNetGame::setCursor_Ready() {
  setCursor(Ready);
}

void SceneNetGame::setCursor_IfTuichu(bool leave) {
  setCursor(leave ? LeaveYes : LeaveNo);
}

void SceneNetGame::setCursor_Reconnect(bool reconnect) {
  setCursor(reconnect ? Reconnect : BackToRooms);
}

void SceneNetGame::SetCursor_Invalid() {
  setCursor(None);
}

// Each value goes to the cursor of its own group, whichever box is on top, so the table's cursor
// survives a question and counts again once that closes. None falls to the table's cursor;
// clearing the question's cursor takes a direct assignment to _questionCursor.
void SceneNetGame::setCursor(TableCursor cursor) {
  switch (cursor) {
    case LeaveYes:
    case LeaveNo:
    case TooFewBeans: _questionCursor = cursor; break;
    case Reconnect:
    case BackToRooms: _reconnectCursor = cursor; break;
    default: _tableCursor = cursor;
  }
  placeHand();
}

// The menu must exist, and so must the box that a question or reconnect cursor belongs to, since
// peek() creates nothing. BackToRooms yields null because it has no button.
MenuItem* SceneNetGame::buttonOf(TableCursor cursor) const {
  const GameMenu& menu = *_menu.peek();
  switch (cursor) {
    case Ready: return menu.readyItem;
    case MingPai: return menu.mingPaiItem;
    case Call: return menu.jiaoItem;
    case NoCall: return menu.buJiaoItem;
    case Rob: return menu.qiangItem;
    case NoRob: return menu.buQiangItem;
    case NoDouble: return menu.buJiaBeiItem;
    case Double: return menu.jiaBeiItem;
    case SuperDouble: return menu.superJiaBeiItem;
    case LeaveYes:
    case TooFewBeans: return _yesOrNo.peek()->confirmButton();
    case LeaveNo: return _yesOrNo.peek()->cancelButton();
    case Reconnect: return _connectionLost.peek()->reconnectButton;
    case BackToRooms:
    case None: break;
  }
  return nullptr;
}

// A cursor may still name a button that has been hidden since. Treating that as no button hides
// the hand and makes Enter do nothing.
MenuItem* SceneNetGame::focusedButton() const {
  MenuItem* button = buttonOf(cursor());
  return button && button->isShown() ? button : nullptr;
}

void SceneNetGame::placeHand() {
  // Handled first, since the lookup below finds no button for this cursor and would hide the hand.
  if (cursor() == BackToRooms) {
    _hand->setVisible(true);
    _hand->setPosition(ptp(kBackToRoomsAt));
    return;
  }
  const MenuItem* button = focusedButton();
  _hand->setVisible(button != nullptr);
  if (button) _hand->pointAt(*button);
}

void SceneNetGame::moveCursor(Key arrow) {
  // The test for None matters: over a box without a cursor, setCursor(None) would wipe the table's
  // cursor underneath.
  if (cursor() != None) setCursor(beside(cursor(), arrow == Key::Right || arrow == Key::Down));
}

void SceneNetGame::pressCursor() {
  MenuItem* button = focusedButton();
  const bool backToRooms = cursor() == BackToRooms;
  // With nothing to press the method returns before consumeKey() and the click sound.
  if (!button && !backToRooms) return;
  consumeKey();
  GameSound::getGameSound()->playClick();
  if (backToRooms)
    _connectionLost->onCancel();
  else
    button->activate();
}

void SceneNetGame::onKey(Key key) {
  Node* box = topModal(*this);
  // The settings are the one dialog that leaves Back to the result panel first.
  const bool resultFirst = key == Key::Back && isResultShown() && box == _settings.peek();
  if (box && !resultFirst) {
    consumeKey();
    // Enter closes the text box first, whatever box stands over it, and does nothing more. Otherwise, during
    // a hand, it ends auto-play before it answers the box.
    if (key == Key::Enter && _textBox.isVisible()) {
      answerBox(*_textBox.peek(), key);
    } else {
      if (key == Key::Enter && inHand()) getLayerDelegate()->CloseDelegate();
      answerBox(*box, key);
    }
  } else {
    Layer::onKey(key);
  }
  // Needed after either path, since the key may have closed a box or hidden a button and so
  // changed what the hand should point at.
  placeHand();
}

void SceneNetGame::answerBox(Node& box, Key key) {
  auto* dialog = dynamic_cast<Dialog*>(&box);
  if (!dialog) return;  // The wait overlay.

  // These two boxes only inform, so Enter closes them just as Back does. In other dialogs Enter
  // presses the button under the hand.
  const bool isNotice = dialog == _textBox.peek() || dialog == _rankingBox;
  if (key == Key::Enter && isNotice) GameSound::getGameSound()->playClick();
  if (key == Key::Back || (key == Key::Enter && isNotice))
    dialog->menuCancelCallback();
  else if (key == Key::Enter)
    pressCursor();
  else if (key == Key::Left || key == Key::Right)
    moveCursor(key);
}

void SceneNetGame::keyEnterClicked() {
  if (inHand()) getLayerDelegate()->CloseDelegate();
  // During a hand Enter presses whatever the cursor is on except Ready; outside a hand it presses
  // Ready alone. With Call in a hand the test is true != false, so it presses; with Ready outside
  // a hand it is false != true, which presses too.
  if (inHand() != (cursor() == Ready)) pressCursor();
}

void SceneNetGame::keyArrowClicked(Key arrow) {
  if (!inHand()) return;
  getLayerDelegate()->CloseDelegate();
  moveCursor(arrow);
}

// The first case that applies takes the key: result panel, chat, own turn to play, running hand,
// and only then the way out through the menu.
void SceneNetGame::keyBackClicked() {
  Log::debug("SceneNetGame::keyBackClicked");
  CGameView* view = CGameView::getGameView();
  if (isResultShown()) {
    reset(false, true, true, true);
  } else if (_chat.isVisible()) {
    _chat->onClose();
  } else if (view->m_sEnvironment.nGameState == enGame_OutCard && view->IsMeOutCard()) {
    // On the player's own turn Back means pass, which needs cbRoundHasOut to be set. Otherwise the
    // press does nothing, and it does not count towards a double press either.
    if (view->m_sEnvironment.cbRoundHasOut) view->OnButtonPass();
  } else if (view->isPlaying()) {
    countBackPress();
  } else {
    getGameMenu()->tuichuClick();
  }
}

/// There is no leaving during a hand. One press is ignored; a player who insists is told why.
void SceneNetGame::countBackPress() {
  const int32_t now = millisecondNow();
  const auto previous = std::exchange(_lastBackPress, now);
  // Unsigned, so that a difference across the wrap is still right.
  const auto gap = previous ? static_cast<uint32_t>(now) - static_cast<uint32_t>(*previous) : 0u;
  // Presses at 1000 and 1200 give a gap of 200 and count as double. The first press ever has no
  // predecessor and never does.
  _backPressedTwice = previous && gap > kBounceMs && gap < kDoublePressMs;
  if (_backPressedTwice) Log::debug("Double Click!!!!!");
  // The flag is read when the timer fires, not when it is set, so a second press made in the
  // meantime is taken into account.
  scheduleOnce("DoubleClick", kDoublePressCheckSeconds, [this] {
    if (!_backPressedTwice) return;
    Log::debug("Double Click!!");
    showTip("牌局还未结束，不能退出游戏！", kRefusalSeconds, {}, true);
  });
}

// Only the low 32 bits are kept, so the value wraps about every 49.7 days and may be negative. It
// is good for differences such as the one in countBackPress(), not as a time of day.
int32_t SceneNetGame::millisecondNow() {
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now()).count();
  return static_cast<int32_t>(static_cast<uint32_t>(milliseconds));
}

void SceneNetGame::SetDownAndUpKeyTips() {
  const LayerMyCards* hand = getLayerMyCards();
  _keyTips->showUpAndDown(hand->IsCursorCardSelected(), hand->isCardSelected(),
                          CGameView::getGameView()->m_sEnvironment.cbRoundHasOut != 0);
}

void SceneNetGame::SetOkKeyTips() {
  _keyTips->showEnter(getLayerMyCards()->IsNowCanShunPai());
}

void SceneNetGame::SetRetrunKeyTips(bool canPass) {
  _keyTips->showBack(canPass);
}

void SceneNetGame::HideAllSelectCardsTips() {
  _keyTips->hideAll();
}

}  // namespace landlord
