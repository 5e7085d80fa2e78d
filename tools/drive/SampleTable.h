// A table of three without a server: the real screen and controller, fed with made-up snapshots.
//
//   SampleTable table;
//   table.startPlay(SampleTable::kLeft);
//   table.play(SampleTable::kLeft, "34567");
#pragma once

#include <string_view>

#include "rules/Card.h"
#include "wire/GameRecords.h"

namespace landlord {

class SceneNetGame;

class SampleTable {
 public:
  /// The chairs, which here are also the view seats.
  static constexpr int kMe = 0, kLeft = 1, kRight = 2;

  /// Cards from "3456789TJQKA2xX" (x and X are the jokers). A rank that repeats takes the next colour, and a
  /// '*' behind one makes it wild.
  static CardList cards(std::string_view ranks);

  /// Seats three players, of whom only the left one is ready, and runs a new table screen at once. The
  /// snapshot is filled with three hands of 17 and the bottom cards.
  SampleTable();

  SceneNetGame& screen() const { return *_screen; }

  // These only edit the snapshot.

  /// A wild card among the ranks becomes the hand's wild card.
  void setHand(int chair, std::string_view ranks);
  /// Gives the chair the bottom cards.
  void setLandlord(int chair);

  // These also send it.

  /// The first one starts the hand.
  void send();
  /// Any state, with the deal taken as done.
  void enter(enGameState state, int chairToAct);
  /// The landlord's opening turn.
  void startPlay(int landlord);
  /// Takes the cards from the chair's hand, by rank, and moves the turn on.
  void play(int chair, std::string_view ranks);
  /// The second pass in a row ends the trick.
  void pass(int chair);
  /// The result, won by the side of that chair. Needs a landlord.
  void finish(int winner);

  wire::Snapshot snapshot;

 private:
  SceneNetGame* _screen;
  bool _started = false;
};

}  // namespace landlord
