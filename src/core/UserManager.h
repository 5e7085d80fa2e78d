// The records of the players at the table: the own one first, then two that are reused as others come and go.
#pragma once

#include <array>
#include <cstdint>

#include "core/NetUser.h"
#include "core/Seats.h"

namespace landlord {

class UserManager {
 public:
  static UserManager* getUserManager();

  /// Always three records, never null; one whose DBID is 0 is free.
  const std::array<NetUser*, kChairCount>& users() const { return _users; }

  // The look-ups skip free records and answer null when nobody matches.
  NetUser* getUserByDBID(int32_t dbid) const;
  NetUser* getUserByUserIndex(uint16_t userIndex) const;
  NetUser* getUserByLogicChair(int chair) const;
  NetUser* getUserByDisplayChair(int seat) const;

  /// The own player counts.
  int getPlayerCount() const;
  bool isTwoOtherPlayerReady() const;

  /// The room sent a player's record. A player who has a seat keeps it; a fourth player is dropped. In a
  /// room of play beans the own record's real beans are first set aside, once.
  void onUserEnter(const NetUser& record);
  /// Gives the own player back the beans that were set aside; nothing when none were. Harmless to repeat,
  /// so call it on every way out of a room.
  void restoreRealBeans();

  void onUserStatus(const CMD_GR_BroadCast_UserStatus& broadcast);
  /// After a status change: frees the record of a player who stood up, or all others when the own one did.
  void checkIsUserLeft(int32_t dbid);
  void onUserLeft(int32_t dbid);
  /// Frees the others' records.
  void clearUserList();
  void refreshScore(int32_t dbid, int32_t beans, int32_t score, int32_t wins, int32_t losses);

 private:
  UserManager();
  void onOwnRecord(const NetUser& record);
  NetUser* getUnUsedUser();

  std::array<NetUser, kChairCount - 1> _others;
  std::array<NetUser*, kChairCount> _users;
};

}  // namespace landlord
