// Treasure boxes: their pictures, and what the table says when one is earned and when it is opened.
#pragma once

#include <string>

#include "wire/RoomRecords.h"

namespace landlord {

/// The argument of the shake request that opens a box.
inline constexpr int kShakeOpensBox = 2;

/// Values of `cbPrizeKind`.
inline constexpr uint8_t kPrizeBeans = 2, kPrizePhoneCredit = 3;

/// The frame of a box by its property id; the silver box's for any other id.
std::string boxPicture(int boxKind);
std::string boxEarnedText(int boxKind);

/// Whether the change is a box that was opened to beans or to phone credit.
bool isBoxPrize(const CMD_GR_GameProp_Change& change);

/// The congratulation for a prize from a box of that property id. Phone credit is also noted for the room
/// list to claim.
std::string acceptBoxPrize(const CMD_GR_GameProp_Change& change, int boxKind);

}  // namespace landlord
