// Between the wire's records and the hand's: a snapshot coming in, a play going out.
#pragma once

#include "table/controller/HandRecords.h"

namespace landlord {

/// Everything but `bDealDone`, which is the client's own. A chair that cannot be becomes no chair.
void takeOver(const wire::Snapshot& snapshot, SEnvironment& environment);
/// Everything but the chair and the double state, which snapshots do not carry.
void takeOver(const wire::SnapshotSeat& seat, SuperLandlordPlayer& player);

wire::Play toWire(const CARD_SUIT& play);

}  // namespace landlord
