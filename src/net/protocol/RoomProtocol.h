// The talk with a game server: its logon and seating senders, and the handlers of what only it may send.
#pragma once

#include <string>

#include "wire/Frame.h"

namespace landlord {

class CEncTcp;

bool SendLoginRoomCmd(CEncTcp& link, int32_t dbid, const std::string& password);
bool SendSeatingPrelude(CEncTcp& link);
/// The prelude, then the request to sit or to look on.
bool SendSitCmd(CEncTcp& link, uint16_t table, uint8_t chair, bool lookOn);
bool SendEnableLookOnCmd(CEncTcp& link, bool allow);
bool SendRefreshBeanCmd(CEncTcp& link, int32_t dbid);

void OnExitRoom(const wire::Message& message);
void RecvGameCmd(const wire::Message& message, CEncTcp& link);
void RecvUserCmd(const wire::Message& message);
void RecvADCmd(const wire::Message& message);
void OnPingMe(const wire::Message& message);
void RecvLogonMessage(const wire::Message& message, CEncTcp& link);
void RecvConfigMsg(const wire::Message& message);
void RecvUserMessage(const wire::Message& message);
void RecvRoomStatus(const wire::Message& message);

}  // namespace landlord
