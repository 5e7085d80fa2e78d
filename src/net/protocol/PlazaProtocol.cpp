#include "net/protocol/PlazaProtocol.h"

#include "core/BuildSettings.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/rooms/RoomManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/DeviceIdentity.h"
#include "net/MessageDelegate.h"
#include "net/link/EncTcp.h"
#include "net/protocol/DataHandler.h"

namespace landlord {
namespace {

using CommonFunction::Code_Convert;
using wire::Cmd;

constexpr char kUseIdLoginKey[] = "bUseIDLogin";

bool send(CEncTcp& link, Cmd command, const auto& record) {
  return SendCommand(link, command, wire::bytesOf(record));
}

/// Completes one of the three records that open a login.
bool sendLogon(CEncTcp& link, Cmd command, auto record, const std::string& password) {
  record.szPassword.set(password);
  record.client.szClientTag.set(BuildSettings::get().clientTag);
  return send(link, command, record);
}

void onRegisterResult(const CMD_GP_Logon_Rigister_Result& result) {
  GlobalData& global = *GlobalData::getGlobalData();
  global.registrationResult = result;
  global.registrationPending = false;
  dispatcher()->onUserRegisterRet(result);
}

void onDailyGift(const CMD_GP_Logon_SendGoldInfo_V1& gift) {
  GlobalData& global = *GlobalData::getGlobalData();
  global._CMD_GP_Logon_SendGoldInfo_V1 = gift;
  global.sendGoldGranted = gift.lGranted;
  global.sendGoldDays = gift.cbDays;
  global.sendGoldNothingToClaim = gift.cbClaimable == 0;
  Log::info("GlobalData::getGlobalData()->_CMD_GP_Logon_SendGoldInfo_V1.szMsg = {}",
            Code_Convert(gift.szMsg.raw()));
  NetUser::getMyNetUser()->setBean(gift.lBeans);
  Log::debug("SUB_GP_LOGON_SEND_GOLD_INFO_V1   2");
  if (gift.lGranted > 0)
    dispatcher()->onSendGoldRet();
  else
    dispatcher()->onGiftGold();
  Log::debug("SUB_GP_LOGON_SEND_GOLD_INFO_V1   3");
}

void onHallNotice(const CMD_GP_Notice& notice) {
  if (notice.szNotice.empty()) return;
  GlobalData& global = *GlobalData::getGlobalData();
  global.notice = Code_Convert(notice.szNotice.raw());
  global.noticeKind = notice.dwKind;
  dispatcher()->onRecvNotice();
}

void onRanking(const CMD_GP_Ranking& ranking) {
  if (ranking.cbKind != CMD_GP_Ranking::kOverall && ranking.cbKind != CMD_GP_Ranking::kArea) return;
  GlobalData& global = *GlobalData::getGlobalData();
  RankingTable& table =
      ranking.cbKind == CMD_GP_Ranking::kOverall ? global.overallRanking : global.areaRanking;
  std::ranges::transform(ranking.rows, table.begin(), [](const CMD_GP_Ranking::Row& row) {
    return RankingRow{row.lRank, Code_Convert(row.szNickName.raw(), sizeof row.szNickName),
                      Code_Convert(row.szArea.raw(), sizeof row.szArea), row.lBeans};
  });
}

void onGiftAmounts(const CMD_GP_GiftAmounts& gift) {
  auto& amounts = GlobalData::getGlobalData()->dwSendCount;
  for (size_t day = 0; day < amounts.size(); ++day) amounts[day] = gift.dwSendCount[day];
}

}  // namespace

bool SendLoginCmd(CEncTcp& link, const std::string& name, const std::string& password) {
  if (Settings::getBool(kUseIdLoginKey)) return SendIDLoginCmd(link, name, password);
  // The device's account name carries part of its MAC digest.
  Log::info("------------发送登陆命令码 name={}", kLeftOut);
  CMD_GP_Logon_ByAccount logon;
  logon.szAccount.set(name);
  return sendLogon(link, Cmd::AccountLogin, logon, password);
}

bool SendIDLoginCmd(CEncTcp& link, const std::string& id, const std::string& password) {
  const int32_t dbid = leadingNumber(id);
  Log::info("------------发送登陆命令码 id={}", dbid);
  return sendLogon(link, Cmd::IdLogin, CMD_GP_Logon_ByID{.dwUserDBID = dbid}, password);
}

bool SendRegisterCmd(CEncTcp& link, const std::string& name, const std::string& nickname,
                     const std::string& password, uint16_t head, bool firstTime) {
  if (firstTime)
    Log::info("first time register");
  else
    Log::info("通过对话框注册");
  const DeviceIdentity device = DeviceIdentity::get();
  // The account name carries part of the MAC digest; it, the subscriber id and the MAC stay out of the log.
  Log::info("------------SendRegisterCmd name={}", kLeftOut);
  Log::info("------------SendRegisterCmd nickName = {}", nickname);
  Log::info("------------SendRegisterCmd imsi = {}", kLeftOut);
  Log::info("------------SendRegisterCmd mac = {}", kLeftOut);
  CMD_GP_Register form{.cbSex = head % 2 == 0, .wFaceID = head};
  Log::info("SendRegisterCmd head = {},  cbSex = {}", head, form.cbSex);
  const std::string market = CommonFunction::getMarketID();
  form.dwChannelID = CommonFunction::getChannel();
  Log::info("channel ID={}", market);
  Log::info("channel ID={} ,after change channel id = {}", market, form.dwChannelID);
  if (firstTime) form.szAccount.set(name);
  form.szNickName.set(nickname);
  form.szIdentity.set(device.identity);
  form.szMac.set(device.mac);
  return sendLogon(link, Cmd::Register, form, password);
}

bool SendGetGameServer(CEncTcp& link) {
  return send(link, Cmd::GetServerList, CMD_GP_GetServerList{});
}

bool SendChangeInfoCmd(CEncTcp& link, int32_t dbid, const std::string& nickname, uint16_t head) {
  CMD_GP_ChangeInfo change{.dwUserDBID = dbid, .wFaceID = head};
  change.szNickName.set(nickname);
  return send(link, Cmd::ChangeInfo, change);
}

bool SendAddOnRequest(CEncTcp& link, Cmd request, int32_t dbid, uint16_t selector) {
  return send(link, request, CMD_GP_AddOnRequest{.dwUserDBID = dbid, .wSelector = selector});
}

bool SendGetSendGoldCmd(CEncTcp& link, int32_t dbid) {
  Log::info("------SendGetSendGoldCmd");
  return SendAddOnRequest(link, Cmd::FreeBeans, dbid, wire::kClientKind);
}

void onMainLogonMessage(const wire::Message& message) {
  switch (message.command()) {
    case Cmd::LogonAccepted: return Log::info("SUB_GP_LOGON_SUCCESS");
    case Cmd::LogonSuccess:
      Log::info("登录成功，正在读取服务器列表... ");
      return withRecord<CMD_GP_Logon_Success_Ex>(message, &MessageDelegate::onNetLoginSucceed, dispatcher());
    case Cmd::RegisterResult:
      Log::info("返回注册结果......");
      return withRecord<CMD_GP_Logon_Rigister_Result>(message, onRegisterResult);
    case Cmd::DailyGift:
      Log::info("SUB_GP_LOGON_SEND_GOLD_INFO_V1");
      return withRecord<CMD_GP_Logon_SendGoldInfo_V1>(message, onDailyGift);
    default: return;
  }
}

void onMainServerListMessage(const wire::Message& message, CEncTcp& link) {
  const bool isLastPart = message.info.more == 0;
  switch (message.command()) {
    case Cmd::KindList:
      if (isLastPart) SendGetGameServer(link);
      return;
    case Cmd::StationList:
      Log::info("接收到站点数据");
      return RoomManager::getRoomManager()->onNetGetStationList(wire::readAll<tagGameStation>(message.body));
    case Cmd::ServerList:
      Log::info("接收到 游戏房间列表 数据包 ");
      dispatcher()->onNetGetRoomList(wire::readAll<tagGameServer>(message.body));
      if (isLastPart) dispatcher()->onNetLogonFinish();
      return;
    case Cmd::ServerListEx: return Log::info("SUB_GP_SERVER_LIST_ROOM_EX");
    case Cmd::KindCount: return Log::info("SUB_GP_SERVER_KIND_COUNT");
    case Cmd::RoomCount: return Log::info("SUB_GP_SERVER_ROOM_COUNT");
    case Cmd::SubStationRooms: return Log::info("SUB_GP_SERVER_LIST_SUBSTATION_ROOM");
    default: return;
  }
}

void onMainConfigInfoMessage(const wire::Message& message) {
  if (message.command() == Cmd::ChangeInfoResult)
    withRecord<CMD_GP_ChangeInfo_Result_V1>(message, &MessageDelegate::onChangeInfo, dispatcher());
}

void onMainAddtionInfoMessage(const wire::Message& message) {
  switch (message.command()) {
    case Cmd::UserGameInfo:
      return withRecord<CMD_GP_UserGameInfo>(message, &MessageDelegate::onNetGetUserAddOnInfo, dispatcher());
    case Cmd::HallNotice: return withRecord<CMD_GP_Notice>(message, onHallNotice);
    case Cmd::Ranking: return withRecord<CMD_GP_Ranking>(message, onRanking);
    case Cmd::GiftAmounts: return withRecord<CMD_GP_GiftAmounts>(message, onGiftAmounts);
    case Cmd::StationAddInfo:
      return RoomManager::getRoomManager()->onNetGetStationAddInfo(
          wire::readAll<CMD_GP_Station_AddInfo>(message.body));
    case Cmd::MatchList: return Log::info("取到 SUB_GP_MATCH_LIST_INFO ，报名列表");
    case Cmd::MatchContact:
      Log::info("取到 SUB_GP_SAVE_USER_CONTACT_INFO ，填写用户联系方式返回");
      return withRecord<CMD_GP_SaveUserContactResult>(message, &MessageDelegate::onMatchContactDuiHuanRet,
                                                      dispatcher());
    case Cmd::MatchContactTip:
      Log::info("取到 SUB_GP_TIP_CONTACT_INFO ，提示用户填写联系方式");
      return dispatcher()->onMatchQueryCanDuiHuanRet();
    default: return;
  }
}

}  // namespace landlord
