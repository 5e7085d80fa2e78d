// The records of the plaza link, between the client and the hall server. A new record holds the fixed values
// that the client sends and is zero elsewhere.
#pragma once

#include "wire/Commands.h"
#include "wire/Gbk.h"

namespace landlord {

// From the client.

/// Ends the two logins and the registration.
struct [[gnu::packed]] tagClientBlock {
  uint32_t dwSerial[3] = {12, 12, 12};
  uint32_t dwBuild[2] = {2700, 2700};
  wire::Text<12> szClientTag;
  uint32_t dwVersion[3] = {2012, 3, 1};
};
static_assert(sizeof(tagClientBlock) == 44);

struct [[gnu::packed]] CMD_GP_Logon_ByAccount {
  wire::Text<32> szAccount;
  wire::Text<16> szPassword;
  tagClientBlock client;
};
static_assert(sizeof(CMD_GP_Logon_ByAccount) == 92);

struct [[gnu::packed]] CMD_GP_Logon_ByID {
  int32_t dwUserDBID = 0;
  wire::Text<16> szPassword;
  tagClientBlock client;
};
static_assert(sizeof(CMD_GP_Logon_ByID) == 64);

struct [[gnu::packed]] CMD_GP_Register {
  uint16_t wClientKind = wire::kClientKind;
  uint16_t wGameID = wire::kGameId;
  wire::Text<32> szAccount;  ///< empty from the registration dialog
  wire::Text<32> szNickName;
  wire::Text<16> szPassword;
  uint8_t cbSex = 0;  ///< 1 for an even head id
  uint8_t unused1 = 0;
  uint16_t wFaceID = 0;
  wire::Text<32> szIdentity;  ///< the subscriber id and the MAC digest, 30 characters at most
  wire::Text<32> szMac;       ///< the MAC digest, 30 characters at most
  int32_t dwChannelID = 0;
  uint32_t unused2 = 0;
  tagClientBlock client;
};
static_assert(sizeof(CMD_GP_Register) == 204);

struct [[gnu::packed]] CMD_GP_GetServerList {
  uint32_t dwListKind = 3;
  uint32_t dwGameID = wire::kGameId;
  uint8_t unused[12] = {};
};
static_assert(sizeof(CMD_GP_GetServerList) == 20);

struct [[gnu::packed]] CMD_GP_ListAfterLogon {
  int32_t dwUserDBID = 0;
  uint32_t dwFixed[4] = {0, 2012, 1, 1};
};
static_assert(sizeof(CMD_GP_ListAfterLogon) == 20);

struct [[gnu::packed]] CMD_GP_ChangeInfo {
  uint8_t unused1[16] = {};
  int32_t dwUserDBID = 0;
  uint8_t unused2[64] = {};
  wire::Text<32> szNickName;
  uint16_t wFaceID = 0;
  uint8_t unused3[8] = {};
};
static_assert(sizeof(CMD_GP_ChangeInfo) == 126);

/// Every request of main command 103 but the match contact form.
struct [[gnu::packed]] CMD_GP_AddOnRequest {
  int32_t dwUserDBID = 0;
  uint16_t wGameID = wire::kGameId;
  uint16_t wSelector = 0;  ///< 1 or 2 for rankings and the contact prompt, 501 for free beans
  uint8_t unused[6] = {};
};
static_assert(sizeof(CMD_GP_AddOnRequest) == 14);

/// The match contact form.
struct [[gnu::packed]] CMD_GP_SaveUserContact {
  static constexpr uint8_t kRubyMatch = 1;
  static constexpr uint8_t kKnockOutMatch = 2;

  int32_t dwUserDBID = 0;
  uint8_t cbKind = 0;  ///< with any other kind than those two, the rest stays zero
  uint16_t wGameID = 0;
  uint8_t unused1[28] = {};
  int32_t dwContactValue = 0;
  wire::Text<16> szPhone;
  uint8_t cbPrizeChoice = 0;
  uint8_t unused2[64] = {};
};
static_assert(sizeof(CMD_GP_SaveUserContact) == 120);

// From the hall.

struct [[gnu::packed]] CMD_GP_Logon_Success_Ex {
  int32_t dwUserDBID = 0;
  uint16_t wFaceID = 0;
  uint8_t cbUserFlag = 0;
  uint8_t unused[80] = {};
  wire::Text<16> szProvince;
  wire::Text<16> szCity;
};
static_assert(sizeof(CMD_GP_Logon_Success_Ex) == 119);

/// Kept with zeros for what the hall leaves out, even when that is all of it: a refusal without a message.
struct [[gnu::packed]] CMD_GP_Logon_Rigister_Result {
  static constexpr size_t kMinSize = 0;
  /// In the message of a refusal, this makes a first start log in to the device's account instead.
  static constexpr std::string_view kNameTaken = "您的帐号名已被人注册过";

  uint8_t cbResult = 0;  ///< 0 refused
  uint8_t unused[32] = {};
  wire::Text<256> szMsg;
};
static_assert(sizeof(CMD_GP_Logon_Rigister_Result) == 289);

/// The daily gift: an offer while nothing is granted, else the answer to the claim.
struct [[gnu::packed]] CMD_GP_Logon_SendGoldInfo_V1 {
  uint32_t unused1 = 0;
  int32_t lBeans = 0;  ///< the player's total
  uint8_t cbDays = 0;  ///< consecutive login days
  int32_t lGranted = 0;
  int32_t lMsgCount = 0;    ///< the message is shown when this is above 0
  uint8_t cbClaimable = 0;  ///< 0: nothing to claim
  uint8_t unused2[3] = {};
  wire::Text<128> szMsg;
};
static_assert(sizeof(CMD_GP_Logon_SendGoldInfo_V1) == 149);

struct [[gnu::packed]] tagGameStation {
  uint32_t unused = 0;
  uint32_t dwStationID = 0;
  wire::Text<32> szName;
};
static_assert(sizeof(tagGameStation) == 40);

struct [[gnu::packed]] tagGameServer {
  uint32_t dwAddress = 0;  ///< IPv4; its bytes in memory order are the dotted address
  uint8_t unused1[8] = {};
  uint32_t dwStationID = 0;
  uint16_t wOnline = 0;
  uint16_t wCapacity = 0;
  uint16_t wPort = 0;
  uint16_t unused2 = 0;
  wire::Text<32> szName;
};
static_assert(sizeof(tagGameServer) == 56);

struct [[gnu::packed]] CMD_GP_Station_AddInfo {
  uint32_t unused = 0;
  int32_t dwRule1 = 0;    ///< the fewest beans that may enter
  int32_t dwRule2 = 0;    ///< base score
  int32_t dwRule3 = 0;    ///< multiple
  int32_t dwRule4 = 0;    ///< flags, as decimal digits
  int32_t dwRule5 = 0;    ///< the most beans that may enter; 0 no ceiling
  wire::Text<64> szName;  ///< equal to its station's name
};
static_assert(sizeof(CMD_GP_Station_AddInfo) == 88);

struct [[gnu::packed]] CMD_GP_ChangeInfo_Result_V1 {
  uint8_t cbResult = 0;  ///< 0 refused
  wire::Text<128> szMsg;
  uint8_t unused[4] = {};
};
static_assert(sizeof(CMD_GP_ChangeInfo_Result_V1) == 133);

/// The account's add-on information.
struct [[gnu::packed]] CMD_GP_UserGameInfo {
  uint8_t unused1[6] = {};
  wire::Text<32> szNickName;
  int32_t lBeans = 0;
  uint8_t cbMemberGrade = 0;  ///< 0 none, 30 ordinary, 60 diamond
  int32_t lScore = 0;
  int32_t lWins = 0;
  int32_t lLosses = 0;
  uint8_t unused2[8] = {};
  int32_t lAreaRank = 0;
  int32_t lOverallRank = 0;
  uint8_t cbAddOn = 0;
  int32_t lRubies = 0;
  uint8_t unused3[60] = {};
};
static_assert(sizeof(CMD_GP_UserGameInfo) == 136);

struct [[gnu::packed]] CMD_GP_Notice {
  uint16_t unused1 = 0;
  wire::Text<256> szNotice;
  int32_t dwKind = 0;  ///< 1: the room list shows it unasked
  uint32_t unused2 = 0;
};
static_assert(sizeof(CMD_GP_Notice) == 266);

/// A top ten.
struct [[gnu::packed]] CMD_GP_Ranking {
  static constexpr uint8_t kOverall = 1;
  static constexpr uint8_t kArea = 2;

  struct [[gnu::packed]] Row {
    int32_t lRank = 0;
    wire::Text<32> szNickName;
    wire::Text<16> szArea;
    int32_t lBeans = 0;
    uint32_t unused = 0;
  };

  uint16_t unused1 = 0;
  uint8_t cbKind = 0;
  uint8_t unused2 = 0;
  Row rows[10];
};
static_assert(sizeof(CMD_GP_Ranking) == 604);

struct [[gnu::packed]] CMD_GP_GiftAmounts {
  uint32_t dwSendCount[5] = {};  ///< beans for each consecutive day
  uint8_t unused[8] = {};
};
static_assert(sizeof(CMD_GP_GiftAmounts) == 28);

struct [[gnu::packed]] CMD_GP_SaveUserContactResult {
  static constexpr size_t kMinSize = 5;

  uint8_t unused[5] = {};
  wire::Text<1024> strMsg;
};

/// The prompt for contact details. Nothing of it is read.
struct CMD_GP_TipSaveContactInfo {};

/// The answer to a match sign-up.
struct [[gnu::packed]] CMD_GP_MatchUserApply {
  static constexpr size_t kMinSize = 13;

  uint32_t unused1 = 0;
  uint32_t dwMatchID = 0;
  uint32_t lRoundID = 0;
  uint8_t unused2 = 0;
  wire::Text<1024> szMsg;
};

}  // namespace landlord
