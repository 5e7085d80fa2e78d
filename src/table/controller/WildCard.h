// Finds the value that a wild card stands for in a selection. Only one wild card is ever resolved; further
// ones play at their face value.
#pragma once

#include <array>
#include <optional>

#include "table/controller/HandRecords.h"

namespace landlord {

struct WildCardReadings {
  /// Set when two readings fit and the player has to choose. Otherwise the first value is the answer.
  std::optional<PaiXingChooseType> question;
  std::array<int, 2> values{};
  /// The selection in each reading, as the chooser shows it.
  std::array<CardList, 2> rows;
};

/// `selection` holds a wild card; `toBeat` has no cards on a free lead; `wildValue` is the hand's wild value.
WildCardReadings readWildCard(const CardList& selection, const CARD_SUIT& toBeat, int wildValue);

/// Gives `value` to the wild card that already stands for another value, or else to the first one.
void setWildCard(CardList& selection, int value, int wildValue);

}  // namespace landlord
