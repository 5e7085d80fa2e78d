// How the table controller, which lies above the network client, hears of the hand.
#pragma once

#include "wire/GameRecords.h"

namespace landlord {

/// Register with `MessageDelegate::setGameView` before any room is entered: the room's settings may arrive
/// before there is a table screen.
class GameEvents {
 public:
  GameEvents() = default;
  GameEvents(const GameEvents&) = delete;
  GameEvents& operator=(const GameEvents&) = delete;
  /// Withdraws the registration.
  virtual ~GameEvents();

  /// Only while the table is the registered screen. The layout is sound; chairs, cards and the state are
  /// whatever the server sent.
  virtual void OnSceneChanged(const wire::Snapshot& snapshot) = 0;

  /// A notification, whatever screen is shown. `chair` is unchecked; take the body with `wire::read`.
  virtual void OnGameMessage(uint8_t chair, wire::GameMsg message, wire::ByteSpan body) = 0;
};

}  // namespace landlord
