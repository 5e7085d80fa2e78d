// What all tables share.
#pragma once

#include <deque>

#include "server/Accounts.h"
#include "server/FixedDeal.h"
#include "server/Timers.h"
#include "server/game/Dice.h"

namespace landlord::server {

struct House {
  Accounts& accounts;
  Timers& timers;
  Dice dice;

  // Set and read by tests.
  std::deque<FixedDeal> fixedDeals;
  int firstChair = 0;
  int handsFinished = 0;
  int commandsRefused = 0;
  int linksBroken = 0;
};

}  // namespace landlord::server
