// The players of the last hand and what each won or lost, by view seat. They outlive the players' leaving.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/NetUser.h"
#include "core/Seats.h"

namespace landlord {

struct ResultUserData {
  static ResultUserData* getResultUserData();

  /// With a plus sign for a gain.
  std::string getBean(size_t seat) const;

  std::array<NetUser, kChairCount> users;
  std::array<int64_t, kChairCount> beans{};
};

}  // namespace landlord
