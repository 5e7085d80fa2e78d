// Does at random whatever a player or a device can do to the game.
#pragma once

#include "tests/soak/Soak.h"

namespace landlord {

class Monkey {
 public:
  Monkey(Driver& game, Dice& dice) : _game(game), _dice(dice) {}

  void act();

  /// How many times the game has stayed in the background for longer than a wait overlay waits.
  int longPauses() const { return _longPauses; }

 private:
  Point anyPoint();
  void pressKey();
  /// Two keys within one frame, as a slow device delivers them.
  void pressTwoKeys();
  void tapAnywhere();
  void tapButton();
  void drag();
  /// A key or a wait falls between the two ends of a touch, which the system may cancel.
  void holdTouch();
  void type();
  void waitBriefly();
  void waitLong();
  void pause();
  void breakLink();
  void draw();
  void loseContext();

  Driver& _game;
  Dice& _dice;
  int _longPauses = 0;
};

}  // namespace landlord
