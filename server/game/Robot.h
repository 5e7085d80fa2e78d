// How a robot decides. It is shown only what a player in its chair could see.
#pragma once

#include <cstdint>

#include "rules/Card.h"

namespace landlord::server {

class Hand;

namespace Robot {

/// It grows bolder with every redeal, so that a hand gets played in the end.
bool wantsToCall(const CardList& cards, int redeals);
bool wantsToRob(const CardList& cards);
/// `wire::kDouble`, `kNoDouble` or `kSuperDouble`.
std::uint8_t chooseDoubling(const CardList& cards);

struct View {
  CardList cards;
  CARD_SUIT toBeat;  ///< Cleared on a free lead.
  bool partnerHoldsTrick = false;
  int fewestOpponentCards = 0;
  /// The cards left to the player who acts next, and whether that is the partner.
  int nextPlayerCards = 0;
  bool partnerIsNext = false;
};

View viewOf(const Hand& hand, int chair);

/// A legal play, with wild cards at the values that they stand for; no cards for a pass.
CardList choosePlay(const View& view);

}  // namespace Robot
}  // namespace landlord::server
