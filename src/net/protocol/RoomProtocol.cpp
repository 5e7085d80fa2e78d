#include "net/protocol/RoomProtocol.h"

#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/pay/PropertyManager.h"
#include "core/util/Text.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "net/MessageDelegate.h"
#include "net/PingManager.h"
#include "net/link/EncTcp.h"
#include "net/protocol/DataHandler.h"

namespace landlord {
namespace {

using CommonFunction::Code_Convert;
using wire::Cmd;
using wire::GameMsg;

constexpr char kRoomNoticeKey[] = "notice";
constexpr uint8_t kLastOwnablePropId = 99;  // higher ids are counters, such as the accumulated wins

void onFirstScene(CEncTcp* link, const wire::Snapshot& snapshot) {
  link->Write(wire::gameCommandFrame(wire::GameCmd::FirstSceneAck));
  dispatcher()->onNetFirstScene(snapshot);
}

void onRule(int32_t rule) {
  Log::info("RecvFrameMsg 把规则号发给客户端 dwOption = {}", rule);
  GlobalData::getGlobalData()->roomRule = rule;
  dispatcher()->onRecvRule(rule);
}

void RecvFrameMsg(const wire::Message& message, const wire::GameMessage& game, CEncTcp& link) {
  switch (game.id) {
    case GameMsg::SceneChanged:
    case GameMsg::SceneChanged1:
      return ifSound(message, wire::decodeSnapshot(game.data), &MessageDelegate::onNetSceneChanged,
                     dispatcher());
    case GameMsg::FirstScene: return ifSound(message, wire::decodeSnapshot(game.data), onFirstScene, &link);
    case GameMsg::Rule: return ifSound(message, wire::read<int32_t>(game.data), onRule);
    case GameMsg::WrongVersion: return Log::warning("RecvFrameMsg 客户端版本不对,提示下载");
    case GameMsg::SystemMessage:
      return Log::info("RecvFrameMsg server msg={}", Code_Convert(wire::textIn(game.data)));
    default: return Log::debug("RecvFrameMsg nothing to do for {}", static_cast<int>(game.id));
  }
}

void OnSubUserComeMessage(const wire::UserCome& come) {
  NetUser user;
  user.dbid = come.dwUserDBID;
  user.userIndex = come.wUserIndex;
  user.headId = come.wFaceID;
  user.table = come.wTable;
  user.chair = come.cbChair;
  user.status = come.cbStatus;
  user.userFlag = come.cbUserFlag;
  user.secondText = come.secondText;
  user.descriptorText = come.descriptor6;
  user.setUserName(Code_Convert(come.name));
  user.setNickName(Code_Convert(come.nickname));
  user.setProvince(Code_Convert(come.province));
  user.setCity(Code_Convert(come.city));
  Log::info("OnSubUserComeMessage 玩家 {} 进入 桌子={} ,椅子={},所在地={},头像ID= {}", user.getNickName(),
            user.table, user.chair, user.getCityStr(), user.headId);
  dispatcher()->onNetUserCome(user, come.scoreBlock);
}

void onPropChange(const CMD_GR_GameProp_Change& change) {
  if (change.cbPropID <= kLastOwnablePropId) PropertyManager::getPropertyManager()->onChangeMyProp(change);
  dispatcher()->onChangeMyProp(change);
}

void onPropList(const std::vector<CMD_GR_UserGamePropInfo>& properties) {
  PropertyManager::getPropertyManager()->onRecvMyProp(properties);
  dispatcher()->onRecvMyProp(properties);
}

}  // namespace

bool SendLoginRoomCmd(CEncTcp& link, int32_t dbid, const std::string& password) {
  CMD_GR_Logon logon{.dwUserDBID = dbid, .dwRandom = {Random::next(), Random::next(), Random::next()}};
  logon.szPassword.set(password);
  return link.Write(wire::longFrame(Cmd::RoomLogon, wire::bytesOf(logon)));
}

bool SendSeatingPrelude(CEncTcp& link) {
  return link.Write(wire::shortFrame(wire::Main::SeatingPrelude, wire::bytesOf(wire::kSeatingPrelude)));
}

bool SendSitCmd(CEncTcp& link, uint16_t table, uint8_t chair, bool lookOn) {
  const CMD_GR_Sit seat{.wTable = table, .cbChair = chair};
  return SendSeatingPrelude(link) &&
         link.Write(lookOn ? wire::longFrame(Cmd::LookOn, wire::bytesOf(CMD_GR_LookOn{seat}))
                           : wire::longFrame(Cmd::Sit, wire::bytesOf(seat)));
}

bool SendEnableLookOnCmd(CEncTcp& link, bool allow) {
  return link.Write(
      wire::gameCommandFrame(wire::GameCmd::EnableLookOn, wire::bytesOf(ENABLE_LOOK_ON{.cbAllow = allow})));
}

bool SendRefreshBeanCmd(CEncTcp& link, int32_t dbid) {
  return link.Write(wire::longFrame(Cmd::RefreshBeans, wire::bytesOf(CMD_GR_RefreshBeans{dbid})));
}

void OnExitRoom(const wire::Message& message) {
  if (message.command() == Cmd::ClientSiteClose) Log::info("OnExitRoom SUB_CLENTSITE_CLOSE");
}

void RecvGameCmd(const wire::Message& message, CEncTcp& link) {
  const auto game = wire::parseGameMessage(message.payload);
  if (!game) return logMalformed(message);
  if (wire::isNotification(game->id))
    return dispatcher()->onNetRecvGameMsg(game->chair, game->id, game->data);
  RecvFrameMsg(message, *game, link);
}

void RecvUserCmd(const wire::Message& message) {
  if (message.command() == Cmd::SitAnswer)
    withRecord<tagANS_SITDOWN>(message, &MessageDelegate::onNetSitDown, dispatcher());
}

void RecvADCmd(const wire::Message& message) {
  if (message.command() != Cmd::RoomNotice) return;
  const std::string notice = Code_Convert(wire::textIn(message.body));
  Log::info("RecvADCmd 公告是：{}", notice);
  Settings::setText(kRoomNoticeKey, notice);
}

void OnPingMe(const wire::Message& message) {
  if (message.command() == Cmd::PingAnswer) PingManager::getPingManager()->OnPingMe();
}

void RecvLogonMessage(const wire::Message& message, CEncTcp& link) {
  if (message.command() != Cmd::RoomLogonFinish) return;
  link.Write(wire::longFrame(Cmd::RoomLogonAck, wire::bytesOf(CMD_GR_LogonAck{})));
  dispatcher()->onNetRoomLogonFinish();
}

void RecvConfigMsg(const wire::Message& message) {
  if (message.command() == Cmd::ScoreHeader)
    dispatcher()->onNetGetScoreHeader(wire::readAll<tagScoreColumnDesc>(message.body));
}

void RecvUserMessage(const wire::Message& message) {
  MessageDelegate* const to = dispatcher();
  switch (message.command()) {
    case Cmd::UserCome: return ifSound(message, wire::decodeUserCome(message.body), OnSubUserComeMessage);
    case Cmd::UserStatus:
      return withRecord<CMD_GR_BroadCast_UserStatus>(message, &MessageDelegate::onNetUserStatus, to);
    case Cmd::UserScore:
      return ifSound(message, wire::decodeUserScore(message.body), &MessageDelegate::onNetUserScore, to);
    case Cmd::BuyGoldTip: return to->onNetUserBuyGoldTip();
    case Cmd::RubyInfo:
      return withRecord<CMD_GR_User_Ruby_Info>(message, &MessageDelegate::onNetUserRubyInfo, to);
    case Cmd::PropChange: return withRecord<CMD_GR_GameProp_Change>(message, onPropChange);
    case Cmd::PropList: return onPropList(wire::readAll<CMD_GR_UserGamePropInfo>(message.body));
    case Cmd::UserPosition:
      return withRecord<CMD_GR_UserPos_Info>(message, &MessageDelegate::onRecvUserPos, to);
    case Cmd::MyRank:
      return withRecord<CMD_GR_Match_User_Rank_Info>(message, &MessageDelegate::onMatchRecvMyRank, to);
    case Cmd::TopRanks:
      return to->onMatchRecv10TopRank(wire::readAll<CMD_GR_Match_User_Rank_Info>(message.body));
    case Cmd::MatchInfo: return withRecord<CMD_GR_MatchInfo>(message, &MessageDelegate::onRecvMatchInfo, to);
    default: return;
  }
}

}  // namespace landlord
