// The six stations, in the order in which the room list shows them. Each has one room.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "server/game/Hand.h"

namespace landlord::server {

struct Station {
  std::string_view name;  ///< The client picks the tile's picture by it.
  std::int32_t fewestBeans;
  std::int32_t mostBeans;  ///< 0: no ceiling.
  int baseScore;
  bool withWildCards = false;

  constexpr Stakes stakes() const {
    return {.baseScore = baseScore, .robCost = baseScore / 2, .superDoubleCost = baseScore};
  }
};

inline constexpr std::array<Station, 6> kStations = {{
    {"新手场", 1'000, 100'000, 50},
    {"畅玩场", 12'000, 300'000, 150},
    {"初级场", 30'000, 800'000, 400},
    {"初级场(带癞子)", 3'000, 800'000, 60, true},
    {"中级场", 100'000, 3'000'000, 1'000},
    {"高级场", 500'000, 0, 4'000},
}};

}  // namespace landlord::server
