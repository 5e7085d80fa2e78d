/*
 * Plays by pressing keys and reading back from the screen where they led. `sitDown` goes through
 * `reachRoomList` to a table; `playHand` then joins `ready`, `bid` and `playToResult`. The game
 * only moves on inside the driver's frames, so cursor, phase and turn are read afresh after each
 * key or wait. Every loop has a cap and every wait a limit, so a game that gets stuck ends the
 * call instead of hanging it.
 */
#include "tools/drive/TablePlayer.h"

#include <algorithm>

#include "hall/LayerRoomNew.h"
#include "hall/SceneMenu.h"
#include "server/Stations.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/MyCard.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

/// Longer than any wait for the two others.
constexpr double kPatienceSeconds = 90;
/// More than a hand can take.
constexpr int kMostDecisions = 100;

// The index of the first station of that kind. `sitDown` compares it with the list's focus, so
// both must count in the same order.
int stationOf(Variant variant) {
  const auto& stations = server::kStations;
  return static_cast<int>(
      std::ranges::find(stations, variant == Variant::WildCards, &server::Station::withWildCards) -
      stations.begin());
}

}  // namespace

bool TablePlayer::reachRoomList() {
  const auto isLoggedIn = [&] {
    // Being in the hall is not enough: while the wait layer shows, the login is still going on.
    return _driver.screen() == "hall" && !_driver.find<SceneMenu>()->getWaitLayer()->isVisible();
  };
  if (_driver.screen() == "logo" && !_driver.waitUntil(isLoggedIn)) return false;
  // Enter takes the daily gift, if one is offered, and then starts.
  for (int presses = 0; presses < 3 && _driver.screen() == "hall"; ++presses) {
    _driver.key(Key::Enter);
    // Gives the key time to take effect before the screen is checked again, so that no further
    // Enter lands on the next screen.
    _driver.wait(0.2);
  }
  return _driver.screen() == "rooms";
}

bool TablePlayer::sitDown(Variant variant) {
  if (!reachRoomList()) return false;
  const LayerRoomNew& list = *_driver.find<LayerRoomNew>();
  const int station = stationOf(variant);
  // From `kHead` upwards the focus is not a station index, and comparing it with `station` would
  // steer the wrong way. Up is pressed first to get onto the stations.
  if (list.focus() >= LayerRoomNew::kHead) _driver.key(Key::Up);
  for (size_t steps = 0; list.focus() != station && steps < server::kStations.size(); ++steps)
    _driver.key(list.focus() < station ? Key::Right : Key::Left);
  if (list.focus() != station) return false;
  _driver.key(Key::Enter);
  // The room list may go away with its scene from here on, so `list` must not be used after Enter.
  return _driver.waitUntil([&] { return _driver.screen() == "table"; });
}

TableCursor TablePlayer::cursor() const {
  return view()._pUI ? table().cursor() : TableCursor::None;
}

bool TablePlayer::isMyTurn() const {
  // The check of `_pUI` has to stay first, as `table()` dereferences it.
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
    // Wakes for a question or for the start of play, because the others' answers may settle the
    // bidding without this player being asked.
    if (!_driver.waitUntil([&] { return isAsked() || phase() == enGame_OutCard; }, kPatienceSeconds)) break;
    if (phase() == enGame_OutCard) return true;
    // Enter alone accepts. Left first moves to the refusal, which is what a double always gets.
    if (!bids || cursor() == TableCursor::Double) _driver.key(Key::Left);
    _driver.key(Key::Enter);
  }
  return false;
}

void TablePlayer::walkTo(size_t index) {
  const LayerMyCards& hand = *table().getLayerMyCards();
  const int target = static_cast<int>(index);
  for (int steps = 0; hand.cursorIndex != target && steps < kMostDecisions; ++steps)
    _driver.key(hand.cursorIndex < target ? Key::Right : Key::Left);
}

bool TablePlayer::raiseExactly(std::vector<int> values) {
  const std::vector<MyCard*>& cards = table().getLayerMyCards()->cards();
  std::vector<bool> wanted;
  for (const MyCard* card : cards) {
    // Each match uses up one entry of `values`. With {5, 5, 7} and the cards 7 5 5 5, the last 5
    // is not wanted. An entry left over makes the result false, though the cards that were found
    // are still raised.
    const auto value = std::ranges::find(values, card->card().cbValue);
    wanted.push_back(value != values.end());
    if (wanted.back()) values.erase(value);
  }
  // Up may raise more than its card, so the lowering comes last.
  for (const bool raising : {true, false}) {
    for (size_t index = 0; index < cards.size(); ++index) {
      // Leaves out the cards of the other pass and those already as wanted. The raised state is
      // read anew at each card, since an earlier Up may have changed its neighbours.
      if (wanted[index] != raising || cards[index]->isRaised() == raising) continue;
      walkTo(index);
      _driver.key(raising ? Key::Up : Key::Down);
    }
  }
  return values.empty();
}

void TablePlayer::playTurn() {
  const bool leads = view().isFreeLead();
  // A leading turn starts from the last card of the row. The hand must not be empty, or the index
  // would wrap around.
  if (leads) walkTo(table().getLayerMyCards()->cards().size() - 1);
  _driver.key(leads ? Key::Up : Key::Down);
  // Following with Down may already have passed and ended the turn; Enter is pressed only if it is
  // still on.
  if (isMyTurn()) _driver.key(Key::Enter);

  // The chooser takes no answer from the remote; and should the hint be refused, the turn still has to end.
  if (table().getLayerMsgBoxChooseLaizi()->isVisible()) _driver.key(Key::Back);
  if (isMyTurn()) _driver.key(Key::Back);
}

bool TablePlayer::playToResult() {
  for (int turns = 0; turns < kMostDecisions; ++turns) {
    // Waits for the end as well as for a turn, because another player may finish the hand.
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
  // Sorts a list of its own, so the row on the screen keeps its order.
  DudovOvaroverErove::SortCards(shown);
  return shown;
}

}  // namespace landlord
