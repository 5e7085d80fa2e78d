#include "tools/drive/TablePlayer.h"

#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "net/NetTimer.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/MyCard.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

/// Longer than any wait for the two others.
constexpr double kPatienceSeconds = 90;
/// More than a hand can take.
constexpr int kMostDecisions = 100;

struct Door : ScreenEvents {
  void onNetGetUserAddOnInfo() override { loggedIn = true; }
  void onNetSitDown(const tagANS_SITDOWN&) override { Navigation::goTo(UI_Game); }
  bool loggedIn = false;
};

}  // namespace

bool TablePlayer::sitDown(enStationArea area) {
  Samples::loadCommonSheets();
  Samples::stage();
  NetTimer::getNetTimer();
  Door door;
  MessageDelegate::getMessageDelegate()->setScene(&door, UI_Menu);
  NetManager::getNetManager()->login();
  if (!_driver.waitUntil([&] { return door.loggedIn; })) return false;
  _driver.wait(0.5);
  MessageDelegate::getMessageDelegate()->setScene(&door, UI_Room);
  return RoomManager::getRoomManager()->quickEnterRoom(area) &&
         _driver.waitUntil([&] { return _driver.screen() == "table"; });
}

TableCursor TablePlayer::cursor() const {
  return view()._pUI ? table().cursor() : TableCursor::None;
}

bool TablePlayer::isMyTurn() const {
  return view()._pUI && phase() == enGame_OutCard && table().getLayerMyCards()->isMyTurn;
}

bool TablePlayer::awaitCursor(TableCursor wanted) {
  return _driver.waitUntil([&] { return cursor() == wanted; }, kPatienceSeconds);
}

bool TablePlayer::awaitPhase(enGameState wanted) {
  return _driver.waitUntil([&] { return phase() == wanted; }, kPatienceSeconds);
}

bool TablePlayer::awaitTurn() {
  return _driver.waitUntil([&] { return isMyTurn(); }, kPatienceSeconds);
}

bool TablePlayer::bid(bool bids) {
  const auto isAsked = [&] {
    return cursor() == TableCursor::Call || cursor() == TableCursor::Rob || cursor() == TableCursor::Double;
  };
  for (int decisions = 0; decisions < kMostDecisions; ++decisions) {
    if (!_driver.waitUntil([&] { return isAsked() || phase() == enGame_OutCard; }, kPatienceSeconds)) break;
    if (phase() == enGame_OutCard) return true;
    if (!bids || cursor() == TableCursor::Double) _driver.key(Key::Left);
    _driver.key(Key::Enter);
  }
  return false;
}

void TablePlayer::raiseAt(int index) {
  const LayerMyCards& hand = *table().getLayerMyCards();
  for (int steps = 0; hand.cursorIndex() != index && steps < kMostDecisions; ++steps)
    _driver.key(hand.cursorIndex() < index ? Key::Right : Key::Left);
  _driver.key(Key::Up);
}

bool TablePlayer::raise(int value) {
  const std::vector<MyCard*>& cards = table().getLayerMyCards()->cards();
  for (int index = static_cast<int>(cards.size()) - 1; index >= 0; --index) {
    if (cards[index]->card().cbValue != value || cards[index]->isRaised()) continue;
    raiseAt(index);
    return true;
  }
  return false;
}

void TablePlayer::playTurn() {
  if (view().isFreeLead())
    raiseAt(static_cast<int>(table().getLayerMyCards()->cards().size()) - 1);
  else
    _driver.key(Key::Down);
  if (isMyTurn()) _driver.key(Key::Enter);

  // The chooser takes no answer from the remote; and should the hint be refused, the turn still has to end.
  if (table().getLayerMsgBoxChooseLaizi()->isVisible()) _driver.key(Key::Back);
  if (isMyTurn()) _driver.key(Key::Back);
}

bool TablePlayer::playToResult() {
  for (int turns = 0; turns < kMostDecisions; ++turns) {
    if (!_driver.waitUntil([&] { return isMyTurn() || phase() == enGame_End; }, kPatienceSeconds)) break;
    if (phase() == enGame_End) return true;
    playTurn();
  }
  return false;
}

bool TablePlayer::playHand(bool bids) {
  ready();
  return bid(bids) && playToResult();
}

CardList TablePlayer::shownCards() const {
  CardList shown;
  for (const MyCard* card : table().getLayerMyCards()->cards()) shown.AddTail(card->card());
  DudovOvaroverErove::SortCards(shown);
  return shown;
}

}  // namespace landlord
