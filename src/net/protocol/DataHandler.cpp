#include "net/protocol/DataHandler.h"

#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "net/link/EncTcp.h"
#include "net/protocol/CommonProtocol.h"
#include "net/protocol/PlazaProtocol.h"
#include "net/protocol/RoomProtocol.h"

namespace landlord {
namespace {

using wire::Main;

/// Else a room server could, for one, replace the remembered account.
bool mayArriveOn(CEncTcp::Kind link, Main main) {
  const bool isPlazaCommand = main >= Main::Logon && main <= Main::AdditionInfo;
  return main == Main::Common || isPlazaCommand == (link == CEncTcp::Kind::Plaza);
}

void dispatch(const wire::Message& message, CEncTcp& link) {
  switch (message.info.main) {
    case Main::Logon: return onMainLogonMessage(message);
    case Main::ServerList: return onMainServerListMessage(message, link);
    case Main::ConfigInfo: return onMainConfigInfoMessage(message);
    case Main::AdditionInfo: return onMainAddtionInfoMessage(message);
    case Main::Exit: Log::info("MAIN_CMD_EXT"); return OnExitRoom(message);
    case Main::Game: return RecvGameCmd(message, link);
    case Main::UserAction: return RecvUserCmd(message);
    case Main::RoomNotice: return RecvADCmd(message);
    case Main::Ping: Log::info("CMD_PING_USER"); return OnPingMe(message);
    case Main::RoomLogon: return RecvLogonMessage(message, link);
    case Main::RoomConfig: return RecvConfigMsg(message);
    case Main::User: return RecvUserMessage(message);
    case Main::Chat: return RecvChatMessage(message);
    case Main::RoomStatus: return RecvRoomStatus(message);
    case Main::Client: Log::info("MAIN_GR_CLIENT"); return RecvClientMsg(message);
    case Main::Common: return RecvCMMessage(message);
    default: return;
  }
}

}  // namespace

void OnSocketReadEvent(wire::ByteSpan frame, CEncTcp& link) {
  const auto message = wire::parseFrame(frame);
  if (!message) return Log::warning("OnSocketReadEvent dropped a frame too short for its header");

  const auto main = static_cast<int>(message->info.main);
  if (!mayArriveOn(link.kind(), message->info.main))
    return Log::warning("OnSocketReadEvent dropped command {} from the wrong link", main);
  Log::debug("OnSocketReadEvent {}/{}, {} bytes", main, message->info.sub, message->body.size());
  dispatch(*message, link);
}

MessageDelegate* dispatcher() {
  return MessageDelegate::getMessageDelegate();
}

void logMalformed(const wire::Message& message) {
  Log::warning("OnSocketReadEvent dropped a malformed {}/{} of {} bytes", static_cast<int>(message.info.main),
               message.info.sub, message.body.size());
}

}  // namespace landlord
