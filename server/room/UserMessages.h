// The frames that tell a room's clients about one user.
#pragma once

#include <optional>

#include "server/Accounts.h"
#include "wire/RoomRecords.h"

namespace landlord::server {

struct Place {
  std::uint16_t table = wire::kNoTable;
  std::uint8_t chair = wire::kAnyChair;
  wire::UserStatus status = wire::kUserFree;
};

/// The number by which chat names a speaker; never the one that means "the own player".
std::uint16_t userIndexOf(const Account& account);

/// Lays out the score blocks of the frames below, so it goes first.
std::optional<wire::Bytes> scoreHeaderFrame();
std::optional<wire::Bytes> userComeFrame(const Account& account, const Place& place);
std::optional<wire::Bytes> userStatusFrame(const Account& account, const Place& place);
std::optional<wire::Bytes> userScoreFrame(const Account& account);

}  // namespace landlord::server
