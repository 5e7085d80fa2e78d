// The connection manager's room half: entering a room, seating, and the requests to it.
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/RoomManager.h"
#include "core/store/UserXML.h"
#include "core/util/UseTimeLog.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "net/PingManager.h"
#include "net/link/EncTcp.h"
#include "net/protocol/RoomProtocol.h"

namespace landlord {
namespace {

using wire::bytesOf;
using wire::Cmd;
using wire::GameCmd;

constexpr char kLogonStopwatch[] = "登陆游戏服务器";
constexpr char kSitStopwatch[] = "坐下";
constexpr char kRoomLogonedKey[] = "user_room_logoned";
constexpr char kLookOnKey[] = "is_enable_lookon";
/// Of a chat line, as typed and as converted.
constexpr size_t kChatConversionBytes = 1024;

}  // namespace

// Only begins the entry: the connect is started here, onNetRoomConnection then sends the logon,
// and onNetRoomLogonFinish seats the player. The beans flag is cleared first, so a verdict left
// from an earlier room cannot turn this entry away.
void NetManager::ConnectToRoom(uint32_t address, uint16_t port) {
  Log::info("NetManager::ConnectToRoom {}:{}", dottedAddress(address), port);
  GlobalData::getGlobalData()->beansTooLow = false;
  UseTimeLog::start(kLogonStopwatch);
  _roomLogin.start();
  createEncTcpRoom().Connect({address, port});
}

CEncTcp& NetManager::createEncTcpRoom() {
  // A close still pending from the last table would otherwise hit the new link.
  _delayedClose.clear();
  if (_room) Log::info(" NetManager::createEncTcpRoom _tcpRoom!=NULL 主动关闭服务器连接");
  closeEncTcpRoom();
  // An entry that never reached the table leaves its neighbours behind, in the places of the new ones.
  UserManager::getUserManager()->clearUserList();
  _room = std::make_unique<CEncTcp>(CEncTcp::Kind::Room);
  return *_room;
}

// Resetting the logon flag together with the link keeps the rule the senders rely on:
// _roomLogonSent is true only while _room exists, so they may dereference it after asking
// mayWriteToRoom alone. The logon's time-out is left running, since ConnectToRoom starts it before
// the old link is closed through here.
bool NetManager::closeEncTcpRoom() {
  if (!_room) return false;
  Log::info("主动关闭服务器连接");
  _room.reset();
  _roomLogonSent = false;
  PingManager::getPingManager()->stop();
  return true;
}

// The link stays usable until update() finds that the time has run out.
void NetManager::delayCloseGameConnect() {
  _delayedClose.start();
}

bool NetManager::isRoomLinkLost() const {
  return _room && !_room->GetTcpAlive();
}

// Takes the password from the stored account when the own record has none. The result of the send
// becomes the flag, so after a logon that could not be sent the request methods go on answering
// false.
void NetManager::onNetRoomConnection() {
  NetUser& me = *NetUser::getMyNetUser();
  if (me.getUserPassword().empty()) me.setPassword(UserXML::getUserXML()->account.getUserPassword());
  _roomLogonSent = SendLoginRoomCmd(*_room, me.dbid, me.getUserPassword());
}

void NetManager::onNetRoomLogonFinish() {
  Log::info("NetManager::onNetRoomLogonFinish 登陆游戏服务器成功");
  _roomLogin.loginSucceed();
  Settings::setBool(kRoomLogonedKey, true);
  UseTimeLog::end(kLogonStopwatch);

  GlobalData& global = *GlobalData::getGlobalData();
  // The shake room is tested first, so too few beans do not turn the player away there, and no
  // seat is asked for.
  if (RoomManager::getRoomManager()->enterType == enEnterRoomType::Shake) {
    enterShakeRoom();
  } else if (global.beansTooLow) {
    Log::info("NetManager::onNetRoomLogonFinish 登陆游戏服务器成功 ,发现金豆不足，不能坐下");
    // The return below skips the start of the keep-alive, which has no link to serve any more. The
    // flag can be true here only if it was set after ConnectToRoom cleared it.
    closeEncTcpRoom();
    MessageDelegate::getMessageDelegate()->onCloseLoadingPage(false);
    global.beansTooLow = false;
    return;
  } else {
    Log::info("发送坐下命令码");
    sendSitCmd();
    UseTimeLog::start(kSitStopwatch);
  }
  // Not started before the logon: a ping dropped by mayWriteToRoom would still count as sent, and
  // its answer would be reported as overdue.
  PingManager::getPingManager()->start();
}

/// The shake room seats its players by their positions, without being asked.
void NetManager::enterShakeRoom() {
  MessageDelegate::getMessageDelegate()->onCloseLoadingPage(true);
  const YaoYiYaoInfo& shake = GlobalData::getGlobalData()->shake;
  NetUser& me = *NetUser::getMyNetUser();
  // The own record takes the position first, and the message below is filled from it.
  me.longitude = shake.longitude;
  me.latitude = shake.latitude;
  const int32_t inviter = leadingNumber(CommonFunction::getYaoyiyaoUserID());
  Log::info("摇一摇不坐下 ,发送位置消息 dLatitude = {}, dLongitude = {} ,邀请userID = {}", me.latitude,
            me.longitude, inviter);
  // The record's user field carries the inviter's number, not the player's own dbid.
  sendCommand(Cmd::UserPosition,
              bytesOf(CMD_GR_UserPos_Info{
                  .dLongitude = me.longitude, .dLatitude = me.latitude, .dwUserDBID = inviter}));
}

bool NetManager::mayWriteToRoom() const {
  // A request in front of the logon would carry the key in its place, and the room would not know the sender.
  return _roomLogonSent;
}

bool NetManager::sendGameCmd(GameCmd command, wire::ByteSpan data) {
  // The && stops at a false mayWriteToRoom, so *_room is not touched when there is no link. The
  // other senders use the same guard.
  return mayWriteToRoom() && SendGameCmd(*_room, command, data);
}

bool NetManager::sendGameCmd(GameCmd command, uint8_t decision) {
  return sendGameCmd(command, bytesOf(decision));
}

bool NetManager::sendCommand(Cmd command, wire::ByteSpan data) {
  return mayWriteToRoom() && SendCommand(*_room, command, data);
}

bool NetManager::sendOldCommand(wire::Main command, wire::ByteSpan data) {
  return mayWriteToRoom() && SendOldCommand(*_room, command, data);
}

bool NetManager::sendOldCommand(Cmd command, wire::ByteSpan data) {
  return mayWriteToRoom() && SendOldCommand(*_room, command, data);
}

bool NetManager::sendSitCmd() {
  return mayWriteToRoom() && SendSitCmd(*_room, wire::kNoTable, wire::kAnyChair, false);
}

bool NetManager::sendSeatingPrelude() {
  return mayWriteToRoom() && SendSeatingPrelude(*_room);
}

bool NetManager::sendUserExit() {
  // The data is nothing but the sub-code of LeaveTable.
  return mayWriteToRoom() && SendUserCmd(*_room, bytesOf(wire::subOf(Cmd::LeaveTable)));
}

bool NetManager::sendVersion() {
  // The second message is tried only if the first one went through, and the result is true only
  // when both did.
  return sendGameCmd(GameCmd::ClientVersion, bytesOf(wire::kClientVersion)) &&
         sendGameCmd(GameCmd::Version, bytesOf(VERSION_STRUCT{}));
}

bool NetManager::sendEnableLookOn() {
  return mayWriteToRoom() && SendEnableLookOnCmd(*_room, Settings::getBool(kLookOnKey));
}

// Of 1500 typed bytes, for example, 1024 reach the converter, while a line of 20 bytes passes
// whole. The same limit is handed over for the converted text, whose length may differ.
bool NetManager::sendChatMsg(const std::string& text) {
  // Only the line's first bytes are converted; half a character at their end is dropped.
  const std::string_view typed = std::string_view(text).substr(0, kChatConversionBytes);
  return sendOldCommand(
      wire::Main::Chat,
      wire::encode(wire::Chat{.text = CommonFunction::Code_Convert_G2U(typed, kChatConversionBytes)}));
}

bool NetManager::sendMsgBoxRet(int32_t boxId, int32_t param, int button) {
  return sendCommand(Cmd::MsgBoxAnswer,
                     bytesOf(CMD_CM_MsgBox_Ret{boxId, param, static_cast<uint8_t>(button)}));
}

bool NetManager::getTaskText() {
  return sendCommand(Cmd::MissionText, bytesOf(uint64_t{0}));
}

bool NetManager::sendGetTop10Rank() {
  return sendCommand(Cmd::TopRanks, bytesOf(NetUser::getMyNetUser()->dbid));
}

bool NetManager::sendRefreshBeanCmd(int32_t dbid) {
  return mayWriteToRoom() && SendRefreshBeanCmd(*_room, dbid);
}

// With one piece left the request is tried and the count drops, so the next call ends at the
// check. The id travels as a single byte and must lie between 0 and 255, while the property list
// is asked with the full int.
void NetManager::useProp(int id) {
  PropertyManager& properties = *PropertyManager::getPropertyManager();
  if (properties.getByID(id).count <= 0) return;
  sendCommand(Cmd::UseProp,
              bytesOf(CMD_GR_UserGamePropInfo{.cbPropID = static_cast<uint8_t>(id), .cbCount = 1}));
  properties.reduceCount(id);
}

}  // namespace landlord
