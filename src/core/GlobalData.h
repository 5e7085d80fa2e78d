// What the network handlers, the host's answers and the screens share that is neither a player's record, a
// room list nor the table's own state. Game loop only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/pay/Goods.h"
#include "core/util/Duration.h"
#include "wire/CommonRecords.h"
#include "wire/PlazaRecords.h"
#include "wire/RoomRecords.h"

namespace landlord {

enum class enSitTableInfo { None = 0, ChangeTable = 1, SitThenReady = 2 };

/// What to do once a requested sit-down succeeds.
struct SitTableInfo {
  void setChangeTableInfo(enSitTableInfo newKind, bool clear) { *this = {newKind, clear}; }
  void clear() { *this = {}; }

  enSitTableInfo kind = enSitTableInfo::None;
  bool clearResult = false;  ///< The player asked for the change, so the result panel goes.
};

/// What the partner hall hands over when it starts the game.
struct HallPluginInfo {
  bool startedFromHall = false;
  std::string userId;
  std::string userName;
  std::string password;
  std::string beans;
};

/// The shake request and the host's answer. Whoever acts on the answer sets the status back to Idle.
struct YaoYiYaoInfo {
  enum class Status { Idle = 0, Located = 2, Failed = 3 };

  Status status = Status::Idle;
  double latitude = 0;
  double longitude = 0;
  float radius = 0;
  int32_t argument = 0;  ///< Of CommonFunction::shakeStart.
};

enum class SignUpState { None = 0, SignedUp = 2, NeedsPhone = 3, Failed = 4 };

/// A row of a hall ranking, in UTF-8.
struct RankingRow {
  int32_t rank = 0;
  std::string nickname;
  std::string position;
  int32_t gold = 0;
};
using RankingTable = std::array<RankingRow, 10>;

/// Texts are UTF-8, except inside the records that are kept as received.
class GlobalData {
 public:
  static GlobalData* getGlobalData();

  /// True also starts the five minutes of `reconnectWindow`; false stops them.
  void setReconnect(bool on);

  /// One prize from the host. A known id changes only its count and type.
  void setGoodsList(int goodsId, int count, int couponsNeeded, int type);
  void SetRecordList(int goodsId, const std::string& description, const std::string& date);
  void ClearRecordList() { exchangeRecords.clear(); }
  /// Sets `couponCount`; a text with anything but digits is ignored.
  void SetHFQNumer(std::string_view number);

  // The room.
  CMD_CM_MsgBox_Req msgBox{};  ///< The last message box that a server asked for.
  int32_t roomRule = 0;
  int32_t entryBeanFloor = 0;
  int32_t stationMultiple = 1;
  bool beansTooLow = false;  ///< The room logon then closes the link instead of asking for a seat.
  bool giftBeansNotice = false;
  SitTableInfo sitTableInfo;
  /// The real beans, while play beans replace them. UserManager sets them aside and restores them.
  std::optional<int32_t> keptBeans;
  std::string missionText;
  int32_t missionBoxKind = 0;  ///< A box's Property id; any other value shows the silver box.

  /// The player dropped out of a running hand: the next room entry goes back to the last room.
  bool isReconnect = false;
  Duration reconnectWindow;

  // The hall.
  HallPluginInfo hallLaunch;
  std::string notice;
  int32_t noticeKind = 0;  ///< 1: the room list shows the notice unasked.
  bool noticeShown = false;
  RankingTable overallRanking;  ///< Kind 1.
  RankingTable areaRanking;     ///< Kind 2.
  bool registrationPending = true;
  CMD_GP_Logon_Rigister_Result registrationResult{};

  // The gift for logging in on consecutive days.
  std::array<uint32_t, 5> dwSendCount{};  ///< The beans of each day.
  uint8_t sendGoldDays = 0;
  int32_t sendGoldGranted = 0;
  bool sendGoldNothingToClaim = true;
  bool sendGoldDialogShown = false;
  CMD_GP_Logon_SendGoldInfo_V1 _CMD_GP_Logon_SendGoldInfo_V1{};  ///< The last gift record.

  // Matches.
  int32_t matchId = 0;
  CMD_GR_MatchInfo matchInfo{};
  int32_t accumulatedWins = 0;
  std::string matchPhone;
  int32_t prizeChoice = 0;
  SignUpState signUpState = SignUpState::None;  ///< The room list sets it back once it has acted.
  std::string signUpMessage;

  // The host's services.
  YaoYiYaoInfo shake;
  std::vector<Goods> goodsList;
  std::vector<Record> exchangeRecords;
  int32_t couponCount = 0;
  bool voted = false;
};

}  // namespace landlord
