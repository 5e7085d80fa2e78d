// A deal that a test has arranged, and how the robots are to behave in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace landlord::server {

/// Arrays are indexed by chair; turns go 0, 2, 1. Whatever is left open stays random, or up to the robots.
struct FixedDeal {
  /// Cards are written as ranks, "3456789TJQKA2" with "x" and "X" for the small and the big joker; blanks
  /// are skipped. A hand of fewer than 17, or a bottom of fewer than 3, is filled from the rest of the deck.
  std::array<std::string, 3> hands;
  std::string bottom;
  std::optional<int> firstCaller;
  /// A card value from `kThree` to `kTwo`. Only the wild-card station reads it.
  std::optional<int> wildValue;

  /// Whether the robot in that chair calls and robs.
  std::array<std::optional<bool>, 3> robotBids;
  /// `wire::kDouble`, `kNoDouble` or `kSuperDouble`.
  std::array<std::optional<std::uint8_t>, 3> robotDoubles;
  /// Whether it shows its cards during the deal.
  std::array<bool, 3> robotShows = {};
  /// Robots pass whenever they may.
  bool robotsAlwaysPass = false;
};

}  // namespace landlord::server
