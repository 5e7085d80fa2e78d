// The records of the room link, between the client and a game server; those of the hand itself are in
// wire/GameRecords.h. A new record holds the fixed values that the client sends and is zero elsewhere.
#pragma once

#include "wire/Gbk.h"

namespace landlord {

namespace wire {

inline constexpr uint16_t kNoTable = 0xFFFF;  ///< in a sit request: any table
inline constexpr uint8_t kAnyChair = 0xFF;

/// The payload of `Main::SeatingPrelude`.
inline constexpr uint32_t kSeatingPrelude = 0x000F001C;

enum UserStatus : uint8_t {
  kUserFree = 1,
  kUserSeated = 3,
  kUserReady = 4,
  kUserPlaying = 5,
  kUserOffline = 6,
  kUserLookingOn = 7,  ///< the client ignores such users
};

}  // namespace wire

// From the client.

struct [[gnu::packed]] CMD_GR_Logon {
  int32_t dwUserDBID = 0;
  wire::Text<16> szPassword;
  uint16_t wVersion[2] = {14, 3};
  uint8_t unused1[10] = {};
  uint32_t dwRandom[3] = {};
  uint32_t dwBuild[2] = {2700, 2700};
  wire::Text<12> szClientTag = {"MOBILE501"};
  uint32_t dwVersion[3] = {2012, 3, 1};
};
static_assert(sizeof(CMD_GR_Logon) == 78);

struct [[gnu::packed]] CMD_GR_LogonAck {
  int32_t lLowest = -0x7FFFFFFF;
  int32_t lHighest = 0x7FFFFFFF;
  uint16_t wLimits[2] = {0xFFFF, 0xFFFF};
  uint8_t unused = 0;
};
static_assert(sizeof(CMD_GR_LogonAck) == 13);

struct [[gnu::packed]] CMD_GR_Sit {
  uint16_t unused1 = 0;
  uint16_t wTable = wire::kNoTable;
  uint8_t cbChair = wire::kAnyChair;
  uint8_t unused2 = 0;
};
static_assert(sizeof(CMD_GR_Sit) == 6);

struct [[gnu::packed]] CMD_GR_LookOn {
  CMD_GR_Sit seat;
  uint8_t unused[16] = {};
};
static_assert(sizeof(CMD_GR_LookOn) == 22);

struct [[gnu::packed]] CMD_GR_RefreshBeans {
  int32_t dwUserDBID = 0;
  uint32_t dwFixed = 1;
};
static_assert(sizeof(CMD_GR_RefreshBeans) == 8);

// From the room.

struct [[gnu::packed]] CMD_GR_RoomInfo {
  uint8_t unused[6] = {};
  uint16_t wTableCount = 0;
};
static_assert(sizeof(CMD_GR_RoomInfo) == 8);

/// One column of the score blocks that user records carry. The four named ones are 32-bit numbers.
struct [[gnu::packed]] tagScoreColumnDesc {
  enum Type : uint8_t { kScore = 0, kWins = 1, kLosses = 2, kBeans = 17 };

  uint8_t cbWidth = 0;
  uint8_t cbType = 0;
  uint8_t unused[17] = {};
};
static_assert(sizeof(tagScoreColumnDesc) == 19);

struct [[gnu::packed]] CMD_GR_BroadCast_UserStatus {
  int32_t dwUserDBID = 0;
  uint8_t cbStatus = 0;  ///< wire::UserStatus
  uint16_t unused = 0;
  uint16_t wTable = 0;
  uint8_t cbChair = 0;
};
static_assert(sizeof(CMD_GR_BroadCast_UserStatus) == 10);

struct [[gnu::packed]] tagANS_SITDOWN {
  uint8_t cbResult = 0;  ///< 0 failed
};

struct [[gnu::packed]] CMD_GR_GameProp_Change {
  uint8_t cbPropID = 0;
  int32_t lTotal = 0;
  int32_t lChange = 0;
  uint8_t cbPrizeKind = 0;
  int32_t lPrizeAmount = 0;
};
static_assert(sizeof(CMD_GR_GameProp_Change) == 14);

/// An owned property; with count 1 also the request to use one.
struct [[gnu::packed]] CMD_GR_UserGamePropInfo {
  uint8_t cbPropID = 0;
  uint8_t cbCount = 0;
  uint8_t unused[8] = {};
};
static_assert(sizeof(CMD_GR_UserGamePropInfo) == 10);

/// A player's position in the shake room. From the client, the id is that of the inviting user.
struct [[gnu::packed]] CMD_GR_UserPos_Info {
  double dLongitude = 0;
  double dLatitude = 0;
  uint8_t cbFixed = 1;
  int32_t dwUserDBID = 0;
};
static_assert(sizeof(CMD_GR_UserPos_Info) == 21);

struct [[gnu::packed]] CMD_GR_Match_User_Rank_Info {
  int32_t lRank = 0;
  int32_t dwUserID = 0;
  wire::Text<32> szName;
  int32_t lScore = 0;
  uint32_t unused = 0;
};
static_assert(sizeof(CMD_GR_Match_User_Rank_Info) == 48);

struct [[gnu::packed]] CMD_GR_MatchInfo {
  int32_t dwMatchType = 0;
  wire::Text<32> szMatchBatchID;
  uint8_t cbShowFigures = 0;  ///< 1: the info bar shows wins and rank
  uint8_t unused[63] = {};
};
static_assert(sizeof(CMD_GR_MatchInfo) == 100);

struct [[gnu::packed]] CMD_GR_User_Ruby_Info {
  uint32_t unused1 = 0;
  int32_t lStreak = 0;  ///< consecutive wins
  int32_t lStreakNeeded = 0;
  int32_t lWins = 0;  ///< accumulated wins
  int32_t lWinsNeeded = 0;
  uint8_t cbBoxGames = 0;  ///< hands played towards the next treasure box
  uint8_t cbBoxGamesNeeded = 0;
  uint16_t unused2 = 0;
};
static_assert(sizeof(CMD_GR_User_Ruby_Info) == 24);

/// The player has too few beans for the room. Nothing of it is read.
struct CMD_GR_Buy_Gold_Tip {};

// Records of varying length. A decoder gives the whole record or none.

/// A user's new score block, laid out by the room's score header.
struct CMD_GR_BroadCast_UserScore {
  int32_t dwUserDBID = 0;
  wire::Bytes scoreBlock;
};

namespace wire {

/// A user enters the room or the table. The texts are GBK; the encoder cuts each to its limit.
struct UserCome {
  int32_t dwUserDBID = 0;
  uint16_t wUserIndex = 0;
  uint16_t wFaceID = 0;
  uint16_t wTable = kNoTable;
  uint8_t cbChair = kAnyChair;
  uint8_t cbStatus = 0;
  uint8_t cbUserFlag = 0;
  std::string name;        ///< below 32 bytes
  std::string secondText;  ///< below 32 bytes
  Bytes scoreBlock;        ///< below 64 bytes
  // These travel as descriptors, and only when not empty.
  std::string nickname;     ///< below 128 bytes
  std::string descriptor6;  ///< below 32 bytes
  std::string province;     ///< below 16 bytes
  std::string city;         ///< below 16 bytes
};

/// The payload of `Main::Chat`, in both directions.
struct Chat {
  static constexpr uint16_t kOwnPlayer = 0xFFFF;
  static constexpr size_t kMaxText = 1004;
  /// An emoticon from a server is its number between these two.
  static constexpr std::string_view kPictureOpen = "<img src='file://%local_directory%/images/";
  static constexpr std::string_view kPictureClose = ".gif'>";

  uint16_t wSpeakerIndex = 0;  ///< the room user index; a client sends 0
  std::string text;            ///< GBK; the encoder cuts it to kMaxText
};

Bytes encode(const UserCome& user);
Bytes encode(const CMD_GR_BroadCast_UserScore& score);
Bytes encode(const Chat& chat);

std::optional<UserCome> decodeUserCome(ByteSpan payload);
std::optional<CMD_GR_BroadCast_UserScore> decodeUserScore(ByteSpan payload);
std::optional<Chat> decodeChat(ByteSpan payload);

}  // namespace wire
}  // namespace landlord
