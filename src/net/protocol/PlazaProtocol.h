// The talk with the hall server: the senders of its records, and the handlers of main commands 100 to 103.
// Texts are UTF-8 here, and are cut between characters to their fields.
#pragma once

#include <string>

#include "wire/Frame.h"

namespace landlord {

class CEncTcp;

/// By account name; but by id, with `name` read as a number, when the stored "bUseIDLogin" says so.
bool SendLoginCmd(CEncTcp& link, const std::string& name, const std::string& password);
bool SendIDLoginCmd(CEncTcp& link, const std::string& id, const std::string& password);
/// The account name goes out only on the `firstTime`, the device's own registration; the dialog's has none.
bool SendRegisterCmd(CEncTcp& link, const std::string& name, const std::string& nickname,
                     const std::string& password, uint16_t head, bool firstTime);
bool SendGetGameServer(CEncTcp& link);
bool SendChangeInfoCmd(CEncTcp& link, int32_t dbid, const std::string& nickname, uint16_t head);
bool SendAddOnRequest(CEncTcp& link, wire::Cmd request, int32_t dbid, uint16_t selector = 0);
bool SendGetSendGoldCmd(CEncTcp& link, int32_t dbid);

void onMainLogonMessage(const wire::Message& message);
void onMainServerListMessage(const wire::Message& message, CEncTcp& link);
void onMainConfigInfoMessage(const wire::Message& message);
void onMainAddtionInfoMessage(const wire::Message& message);

}  // namespace landlord
