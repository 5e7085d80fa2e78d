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
  SendGameCmd(*link, wire::GameCmd::FirstSceneAck);
  dispatcher()->onNetFirstScene(snapshot);
}

void onRule(int32_t rule) {
  Log::info("-----把规则号发给客户端----- dwOption ={}", rule);
  GlobalData::getGlobalData()->roomRule = rule;
  dispatcher()->onRecvRule(rule);
}

void onServerMessage(wire::ByteSpan text) {
  Log::info("-----SERVERSITE_SYSTEMMESSAGE-----\n");
  if (!text.empty())
    Log::info("-----------------------------------------------------------server msg={}",
              Code_Convert(wire::textIn(text)));
}

void RecvFrameMsg(const wire::Message& message, const wire::GameMessage& game, CEncTcp& link) {
  const auto id = static_cast<uint8_t>(game.id);
  switch (game.id) {
    case GameMsg::SceneChanged:
      Log::info("-----游戏场景变化-----");
      return ifSound(message, wire::decodeSnapshot(game.data), &MessageDelegate::onNetSceneChanged,
                     dispatcher());
    case GameMsg::SceneChanged1:
      Log::info("-----游戏场景变化1-----");
      return ifSound(message, wire::decodeSnapshot(game.data), &MessageDelegate::onNetSceneChanged,
                     dispatcher());
    case GameMsg::FirstScene:
      Log::info("-----第一个游戏场景-----");
      return ifSound(message, wire::decodeSnapshot(game.data), onFirstScene, &link);
    case GameMsg::GameOver: return Log::info("-----SERVERSITE_GAME_OVER-----");
    case GameMsg::GameDismiss: return Log::info("-----SERVERSITE_GAME_DISMISS-----");
    case GameMsg::PopupMessage: return Log::info("-----SERVERSITE_POPUPMESSAGE-----");
    case GameMsg::WrongVersion: return Log::warning("-----客户端版本不对,提示下载-----");
    case GameMsg::Rule: return ifSound(message, wire::read<int32_t>(game.data), onRule);
    case GameMsg::SoftReady: return Log::info("-----SERVERSITE_SOFT_READY-----");
    case GameMsg::SystemMessage: return onServerMessage(game.data);
    case GameMsg::LookOnDefault: return Log::info("给客户端发送默认是否允许旁观的信息");
    case GameMsg::CanStart: return Log::info("发送可以开始的信号给客户端");
    default:
      if (id == 128 || id == 138 || id == 144 || id == 148 || id > 160)
        Log::warning("--CClient::GameMessage, recieved an unknown msg, id= {}", id);
      return;
  }
}

void RecvGameMsg(const wire::GameMessage& game) {
  dispatcher()->onNetRecvGameMsg(game.chair, game.id, game.data);
}

void OnSubUserStatusMessage(const wire::Message& message) {
  withRecord<CMD_GR_BroadCast_UserStatus>(message, &MessageDelegate::onNetUserStatus, dispatcher());
}

void OnSubUserScoreMessage(const wire::Message& message) {
  ifSound(message, wire::decodeUserScore(message.body), &MessageDelegate::onNetUserScore, dispatcher());
}

void OnSubUserBuyGoldTip() {
  dispatcher()->onNetUserBuyGoldTip();
}

void OnSubUserBuyGoldReturn() {
  Log::info("---------------------收到刷豆结果返回 ");
  dispatcher()->onNetUserBuyGoldReturn();
}

void OnSubUserRubyInfo(const wire::Message& message) {
  Log::info("---------------------红宝石信息");
  withRecord<CMD_GR_User_Ruby_Info>(message, &MessageDelegate::onNetUserRubyInfo, dispatcher());
}

void onTopRanks(const std::vector<CMD_GR_Match_User_Rank_Info>& ranks) {
  Log::info("SUB_GR_MATCH_TOP_RANK_INFO 前10名玩家比赛消息,个数:{}", ranks.size());
  dispatcher()->onMatchRecv10TopRank(ranks);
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
  if (!come.nickname.empty()) Log::info("OnSubUserComeMessage 用户进入，昵称是:{}", user.getNickName());
  Log::info(" 玩家 {} 进入 桌子={} ,椅子={},所在地={},头像ID= {}", user.getUserName(), user.table, user.chair,
            user.getCityStr(), user.headId);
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
  return SendCommand(link, Cmd::RoomLogon, wire::bytesOf(logon));
}

bool SendSeatingPrelude(CEncTcp& link) {
  return SendOldCommand(link, wire::Main::SeatingPrelude, wire::bytesOf(wire::kSeatingPrelude));
}

bool SendSitCmd(CEncTcp& link, uint16_t table, uint8_t chair, bool lookOn) {
  const CMD_GR_Sit seat{.wTable = table, .cbChair = chair};
  return SendSeatingPrelude(link) &&
         (lookOn ? SendCommand(link, Cmd::LookOn, wire::bytesOf(CMD_GR_LookOn{seat}))
                 : SendCommand(link, Cmd::Sit, wire::bytesOf(seat)));
}

bool SendEnableLookOnCmd(CEncTcp& link, bool allow) {
  const ENABLE_LOOK_ON setting{.cbAllow = allow};
  return SendOldCommand(link, wire::Main::Game, wire::bytesOf(setting).first(setting.GetSize()));
}

bool SendRefreshBeanCmd(CEncTcp& link, int32_t dbid) {
  Log::info("------SendRefreshBeanCmd dbid = {}", dbid);
  return SendCommand(link, Cmd::RefreshBeans, wire::bytesOf(CMD_GR_RefreshBeans{dbid}));
}

void OnExitRoom(const wire::Message& message) {
  if (message.command() == Cmd::ClientSiteClose) Log::info("++++++++++SUB_CLENTSITE_CLOSE++++++++++");
}

void RecvGameCmd(const wire::Message& message, CEncTcp& link) {
  const auto game = wire::parseGameMessage(message.payload);
  if (!game) return logMalformed(message);
  if (wire::isNotification(game->id)) return RecvGameMsg(*game);
  RecvFrameMsg(message, *game, link);
}

void RecvUserCmd(const wire::Message& message) {
  if (message.command() == Cmd::SitAnswer) {
    Log::info("坐下返回");
    withRecord<tagANS_SITDOWN>(message, &MessageDelegate::onNetSitDown, dispatcher());
  } else if (message.command() == Cmd::LookOnAnswer) {
    Log::info("++++++++++IDS_USER_ANS_LOOK_ON++++++++++");
  }
}

void RecvADCmd(const wire::Message& message) {
  if (message.command() != Cmd::RoomNotice) return;
  Log::info("RecvADCmd 公告长度是:{}", message.body.size());
  const std::string notice = Code_Convert(wire::textIn(message.body));
  Log::info("公告是：{}\n", notice);
  Settings::setText(kRoomNoticeKey, notice);
}

void OnPingMe(const wire::Message& message) {
  if (message.command() != Cmd::PingAnswer) return;
  Log::info("++++++++++IDC_PING_ME_ANSWER++++++++++");
  PingManager::getPingManager()->OnPingMe();
}

void RecvLogonMessage(const wire::Message& message, CEncTcp& link) {
  if (message.command() != Cmd::RoomLogonFinish) return;
  SendCommand(link, Cmd::RoomLogonAck, wire::bytesOf(CMD_GR_LogonAck{}));
  dispatcher()->onNetRoomLogonFinish();
}

void RecvConfigMsg(const wire::Message& message) {
  if (message.command() == Cmd::ScoreHeader) {
    Log::info("收到分数头");
    dispatcher()->onNetGetScoreHeader(wire::readAll<tagScoreColumnDesc>(message.body));
  } else if (message.info.sub == 4 || message.info.sub > 9) {
    Log::info("UnKnow MAIN_GR_CONFIG Message {}", message.info.sub);
  }
}

void RecvUserMessage(const wire::Message& message) {
  Log::info("recv user cmd , sub cmd = {}", message.info.sub);
  MessageDelegate* const to = dispatcher();
  switch (message.command()) {
    case Cmd::UserCome:
      Log::debug("OnSubUserComeMessage");
      return ifSound(message, wire::decodeUserCome(message.body), OnSubUserComeMessage);
    case Cmd::UserStatus: return OnSubUserStatusMessage(message);
    case Cmd::UserScore: return OnSubUserScoreMessage(message);
    case Cmd::BuyGoldTip: return OnSubUserBuyGoldTip();
    case Cmd::RefreshBeansResult: return OnSubUserBuyGoldReturn();
    case Cmd::RubyInfo: return OnSubUserRubyInfo(message);
    case Cmd::PropChange: return withRecord<CMD_GR_GameProp_Change>(message, onPropChange);
    case Cmd::PropList: return onPropList(wire::readAll<CMD_GR_UserGamePropInfo>(message.body));
    case Cmd::UserPosition:
      return withRecord<CMD_GR_UserPos_Info>(message, &MessageDelegate::onRecvUserPos, to);
    case Cmd::MyRank:
      Log::info("SUB_GR_MATCH_MY_RANK_INFO 我的 比赛排名");
      return withRecord<CMD_GR_Match_User_Rank_Info>(message, &MessageDelegate::onMatchRecvMyRank, to);
    case Cmd::TopRanks: return onTopRanks(wire::readAll<CMD_GR_Match_User_Rank_Info>(message.body));
    case Cmd::MatchInfo: return withRecord<CMD_GR_MatchInfo>(message, &MessageDelegate::onRecvMatchInfo, to);
    default: return;
  }
}

void RecvRoomStatus(const wire::Message& message) {
  // The tables' status, sub command 1: nothing in the client needs it.
  static_cast<void>(message);
}

}  // namespace landlord
