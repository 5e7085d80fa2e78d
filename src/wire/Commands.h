// The numbers of the commands on both links. docs/protocol.md says when each is sent.
#pragma once

#include <cstdint>

namespace landlord::wire {

inline constexpr uint16_t kGameId = 39;
inline constexpr uint16_t kClientKind = 501;

/// Frame byte 4. Below 100 a frame has the short form.
enum class Main : uint8_t {
  Exit = 0,
  Game = 3,
  UserAction = 4,
  RoomNotice = 18,
  Ping = 22,
  Chat = 31,
  Logon = 100,
  ServerList = 101,
  ConfigInfo = 102,
  AdditionInfo = 103,
  SeatingPrelude = 129,  ///< sent in the short form in spite of its number
  RoomLogon = 150,
  RoomConfig = 151,
  User = 152,
  RoomStatus = 153,
  Client = 155,
  Common = 200,
};

constexpr uint16_t commandId(Main main, uint8_t sub) {
  return static_cast<uint16_t>(static_cast<uint8_t>(main) << 8 | sub);
}

/// A main command with its sub command. An arrow gives the direction: > to the server, < to the client,
/// <> a request and its answer under one number.
enum class Cmd : uint16_t {
  // The plaza link.
  AccountLogin = commandId(Main::Logon, 2),             ///< > CMD_GP_Logon_ByAccount
  IdLogin = commandId(Main::Logon, 3),                  ///< > CMD_GP_Logon_ByID
  LogonAccepted = commandId(Main::Logon, 50),           ///< <
  LogonSuccess = commandId(Main::Logon, 51),            ///< < CMD_GP_Logon_Success_Ex
  RegisterResult = commandId(Main::Logon, 66),          ///< < CMD_GP_Logon_Rigister_Result
  DailyGift = commandId(Main::Logon, 71),               ///< < CMD_GP_Logon_SendGoldInfo_V1
  Register = commandId(Main::Logon, 73),                ///< > CMD_GP_Register
  KindList = commandId(Main::ServerList, 2),            ///< < the last part makes the client ask for servers
  StationList = commandId(Main::ServerList, 3),         ///< < tagGameStation...
  ServerList = commandId(Main::ServerList, 4),          ///< < tagGameServer...; the last part ends the login
  ServerListEx = commandId(Main::ServerList, 5),        ///< <
  KindCount = commandId(Main::ServerList, 7),           ///< <
  RoomCount = commandId(Main::ServerList, 8),           ///< <
  GetServerList = commandId(Main::ServerList, 9),       ///< > CMD_GP_GetServerList
  SubStationRooms = commandId(Main::ServerList, 10),    ///< <
  ListAfterLogon = commandId(Main::ServerList, 60),     ///< > CMD_GP_ListAfterLogon
  ChangeInfo = commandId(Main::ConfigInfo, 52),         ///< > CMD_GP_ChangeInfo
  ChangeInfoResult = commandId(Main::ConfigInfo, 53),   ///< < CMD_GP_ChangeInfo_Result_V1
  UserGameInfo = commandId(Main::AdditionInfo, 1),      ///< <> CMD_GP_AddOnRequest, CMD_GP_UserGameInfo
  HallNotice = commandId(Main::AdditionInfo, 2),        ///< <> CMD_GP_AddOnRequest, CMD_GP_Notice
  Ranking = commandId(Main::AdditionInfo, 3),           ///< <> CMD_GP_AddOnRequest, CMD_GP_Ranking
  GiftAmounts = commandId(Main::AdditionInfo, 4),       ///< <> CMD_GP_AddOnRequest, CMD_GP_GiftAmounts
  FreeBeans = commandId(Main::AdditionInfo, 5),         ///< > CMD_GP_AddOnRequest with selector 501
  StationAddInfo = commandId(Main::AdditionInfo, 10),   ///< <> ..., CMD_GP_Station_AddInfo...
  MatchList = commandId(Main::AdditionInfo, 13),        ///< <> CMD_GP_AddOnRequest
  MatchContact = commandId(Main::AdditionInfo, 15),     ///< <> CMD_GP_SaveUserContact, ...Result
  MatchContactTip = commandId(Main::AdditionInfo, 16),  ///< <> ..., CMD_GP_TipSaveContactInfo

  // The room link, short form.
  ClientSiteClose = commandId(Main::Exit, 0),     ///< <
  SitAnswer = commandId(Main::UserAction, 2),     ///< < tagANS_SITDOWN
  LeaveTable = commandId(Main::UserAction, 3),    ///< >
  Ready = commandId(Main::UserAction, 4),         ///< > sent in the long form in spite of its number
  LookOnAnswer = commandId(Main::UserAction, 8),  ///< < tagANS_SITDOWN
  RoomNotice = commandId(Main::RoomNotice, 1),    ///< < a text
  Ping = commandId(Main::Ping, 5),                ///< > a 32-bit time stamp
  PingAnswer = commandId(Main::Ping, 6),          ///< <

  // The room link, long form.
  RoomLogon = commandId(Main::RoomLogon, 2),         ///< > CMD_GR_Logon
  RoomLogonFinish = commandId(Main::RoomLogon, 51),  ///< <
  RoomInfo = commandId(Main::RoomConfig, 1),         ///< < CMD_GR_RoomInfo
  ScoreHeader = commandId(Main::RoomConfig, 2),      ///< < tagScoreColumnDesc...
  RoomLogonAck = commandId(Main::RoomConfig, 50),    ///< > CMD_GR_LogonAck
  UserCome = commandId(Main::User, 1),               ///< < UserCome
  UserLeft = commandId(Main::User, 2),               ///< <
  UserStatus = commandId(Main::User, 3),             ///< < CMD_GR_BroadCast_UserStatus
  UserScore = commandId(Main::User, 4),              ///< < CMD_GR_BroadCast_UserScore
  Sit = commandId(Main::User, 50),                   ///< > CMD_GR_Sit
  LookOn = commandId(Main::User, 51),                ///< > CMD_GR_LookOn
  BuyGoldTip = commandId(Main::User, 104),           ///< < too few beans for this room
  RefreshBeans = commandId(Main::User, 105),         ///< > CMD_GR_RefreshBeans
  RefreshBeansResult = commandId(Main::User, 106),   ///< <
  RubyInfo = commandId(Main::User, 107),             ///< < CMD_GR_User_Ruby_Info
  PropChange = commandId(Main::User, 108),           ///< < CMD_GR_GameProp_Change...
  UserPosition = commandId(Main::User, 110),         ///< <> CMD_GR_UserPos_Info
  MyRank = commandId(Main::User, 111),               ///< < CMD_GR_Match_User_Rank_Info
  TopRanks = commandId(Main::User, 112),             ///< <> the DBID, CMD_GR_Match_User_Rank_Info...
  UseProp = commandId(Main::User, 114),              ///< > CMD_GR_UserGamePropInfo with count 1
  PropList = commandId(Main::User, 115),             ///< < CMD_GR_UserGamePropInfo...
  MissionText = commandId(Main::User, 116),          ///< > eight zero bytes
  MatchInfo = commandId(Main::User, 122),            ///< < CMD_GR_MatchInfo
  TableStatus = commandId(Main::RoomStatus, 1),      ///< <
  ClientMsgBox = commandId(Main::Client, 2),         ///< < CMD_CM_MsgBox_Req of its exact size

  // Either link.
  ServerText = commandId(Main::Common, 1),             ///< < encodeServerText
  MsgBox = commandId(Main::Common, 13),                ///< < CMD_CM_MsgBox_Req
  MsgBoxAnswer = commandId(Main::Common, 14),          ///< > CMD_CM_MsgBox_Ret
  SystemMessage = commandId(Main::Common, 20),         ///< < CMD_CM_MB_Sys_Msg
  SpecialSystemMessage = commandId(Main::Common, 21),  ///< < CMD_CM_SPC_SysMsg
};

constexpr Main mainOf(Cmd command) {
  return static_cast<Main>(static_cast<uint16_t>(command) >> 8);
}

constexpr uint8_t subOf(Cmd command) {
  return static_cast<uint8_t>(command);
}

/// From the client, inside `Main::Game`.
enum class GameCmd : uint8_t {
  Bid = 71,             ///< one byte: kBidCall or kBidPass
  Rob = 72,             ///< one byte: kRob or kRobPass
  OutCard = 73,         ///< Play
  Pass = 74,            ///<
  MingPai = 75,         ///< show the own cards
  OutCardTimeOut = 78,  ///< only a notice; a play or a pass follows
  JiaBei = 81,          ///< one byte: kDouble, kNoDouble or kSuperDouble
  DealFinished = 82,    ///<
  FirstSceneAck = 193,  ///<
  EnableLookOn = 194,   ///< ENABLE_LOOK_ON
  Version = 196,        ///< VERSION_STRUCT
  ClientVersion = 201,  ///< kClientVersion
};

/// From the server, inside `Main::Game`: a notification below 128, a game frame from there on.
enum class GameMsg : uint8_t {
  Called = 92,
  NotCalled = 93,
  Robbed = 94,
  NotRobbed = 95,
  Passed = 98,
  MingPai = 99,
  Redeal = 101,
  JiaBei = 111,         ///< one byte: kDouble, kNoDouble or kSuperDouble
  Config = 113,         ///< Server_Config
  Robot = 114,          ///< the two other players are robots
  RubyMatchTime = 117,  ///< Ruby_Tip_MatchTime

  SceneChanged = 129,   ///< Snapshot
  SceneChanged1 = 130,  ///< Snapshot
  FirstScene = 131,     ///< Snapshot
  GameOver = 135,
  GameDismiss = 136,
  PopupMessage = 143,
  WrongVersion = 145,
  Rule = 146,  ///< the 32-bit rule word
  SoftReady = 147,
  SystemMessage = 149,  ///< a text
  LookOnDefault = 150,
  CanStart = 159,
};

constexpr bool isNotification(GameMsg message) {
  return static_cast<uint8_t>(message) < 128;
}

}  // namespace landlord::wire
