// A player with a remote, for flows and samples: gets to a table of the built-in server and plays there with
// keys alone. Every step that waits answers false when the table did not get there in time.
#pragma once

#include "table/controller/CGameView.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/Driver.h"

namespace landlord {

enum class Variant { Standard, WildCards };

class TablePlayer {
 public:
  explicit TablePlayer(Driver& driver) : _driver(driver) {}

  /// From the logo or the hall.
  bool reachRoomList();
  /// From there or the room list to a seat in the cheapest room of that game, with the hand on Ready.
  bool sitDown(Variant variant = Variant::Standard);

  /// Waits until the pointing hand is on that button.
  bool awaitCursor(TableCursor cursor);
  bool awaitPhase(enGameState phase);
  /// Waits for the own turn to play cards.
  bool awaitTurn();

  /// Ready, or Continue on the result panel.
  void ready() { _driver.key(Key::Enter); }
  /// Answers every call, rob and double until cards are played: calls and robs if `bids`, and never doubles.
  bool bid(bool bids);
  /// Raises one card of each of these values and lowers all others. False when the hand lacks one.
  bool raiseExactly(std::vector<int> values);
  /// One turn: leads around the smallest card, or follows with the first hint, which may pass.
  void playTurn();
  /// Plays every own turn until the result shows.
  bool playToResult();
  /// All of it, from Ready to the result.
  bool playHand(bool bids = true);

  CGameView& view() const { return *CGameView::getGameView(); }
  /// Only while at a table.
  SceneNetGame& table() const { return *view()._pUI; }
  int phase() const { return view().m_sEnvironment.nGameState; }
  /// To play cards.
  bool isMyTurn() const;
  /// The own cards as the screen shows them, sorted.
  CardList shownCards() const;

 private:
  TableCursor cursor() const;
  void walkTo(size_t index);

  Driver& _driver;
};

}  // namespace landlord
