// One player's record. The own player's lives for the whole process; UserManager keeps the table's others.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "wire/RoomRecords.h"

namespace landlord {

/// Texts are UTF-8. Their setters cut them, at a character boundary, to the width that the servers allow.
class NetUser {
 public:
  static constexpr uint8_t kUnsetChair = 0xFF;
  /// Values of `memberGrade`.
  static constexpr uint8_t kOrdinaryMember = 30, kDiamondMember = 60;

  struct LastStatus {
    uint16_t table = wire::kNoTable;
    uint8_t chair = kUnsetChair;
    uint8_t status = 0;
  };
  /// The last time that the player sat down or stood up.
  enum class SitState { FreeToSit, SitToFree, None };

  static NetUser* getMyNetUser();

  /// Frees the record. The password, score columns, wins, losses, grade, rubies and position stay.
  void clear();
  /// Takes over a room's record of the player. The password, ranks, rubies, last status and sit state stay;
  /// the position is zeroed.
  void copyData(const NetUser& from);
  void changeStatus(const CMD_GR_BroadCast_UserStatus& broadcast);

  uint8_t getUserStatus() const { return status; }
  bool isSitToFree() const { return sitState == SitState::SitToFree; }
  void clearStatus() { sitState = SitState::None; }

  int32_t getDBID() const { return dbid; }
  void setDBID(int32_t value) { dbid = value; }
  int32_t getBean() const { return beans; }
  void setBean(int32_t value) { beans = value; }
  void setScore(int32_t value) { score = value; }

  /// A head that the game has: any other id is first replaced, for good, by a random one.
  uint16_t getFaceID();
  uint16_t getHeadID() const { return headId; }
  void setHeadID(uint16_t id) { headId = id; }

  const std::string& getUserName() const { return _userName; }
  void setUserName(std::string_view text);
  const std::string& getNickName() const { return _nickName; }
  void setNickName(std::string_view text);
  const std::string& getUserPassword() const { return _password; }
  void setPassword(std::string_view text);
  const std::string& getProvinceStr() const { return _province; }
  void setProvince(std::string_view text);
  const std::string& getCityStr() const { return _city; }
  const std::string& getArea() const { return _city; }
  void setCity(std::string_view text);

  /// The name to show: the nickname or else the user name, without the partner's prefix, shortened.
  std::string getName() const;

  std::string getDBIDbyString() const { return std::to_string(dbid); }
  std::string getBeanStr() const { return std::to_string(beans); }
  std::string getRubyStr() const { return std::to_string(rubies); }
  std::string getAllRankStr() const { return std::to_string(allRank); }
  std::string getAreaRankStr() const { return std::to_string(areaRank); }
  std::string getWinStr() const { return std::to_string(wins); }
  std::string getLostStr() const { return std::to_string(losses); }
  std::string getSetCountStr() const { return std::to_string(int64_t{wins} + losses); }
  /// As "75.00%"; "0.00%" before the first game.
  std::string getWinRateStr() const;
  std::string getMemberStr() const;

  uint16_t table = wire::kNoTable;
  uint8_t chair = kUnsetChair;  ///< Test it with `isChair`: the servers have their own value for none.
  uint8_t status = 0;           ///< A wire::UserStatus.
  LastStatus lastStatus;
  SitState sitState = SitState::None;

  int32_t dbid = 0;        ///< 0 marks a free record.
  uint16_t userIndex = 0;  ///< In the room; chat names its speaker by it.
  uint16_t headId = 0;
  uint8_t memberGrade = 0;

  int32_t beans = 0;
  int32_t rubies = 0;
  int32_t score = 0;
  int32_t wins = 0;
  int32_t losses = 0;
  int32_t areaRank = 0;
  int32_t allRank = 0;
  /// The room's score block, whose layout its score header gives.
  std::array<std::byte, 64> scoreColumns{};

  double longitude = 0;
  double latitude = 0;
  double distance = 0;  ///< From the own player, in metres.

  // Carried with the record and never shown.
  uint8_t userFlag = 1;
  int32_t addOnWord = 0;
  int32_t games = 0;
  std::string descriptorText;
  std::string secondText;

 private:
  std::string _userName;
  std::string _password;
  std::string _nickName;
  std::string _province;
  std::string _city;
};

}  // namespace landlord
