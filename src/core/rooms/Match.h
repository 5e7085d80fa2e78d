// The state of the match modes: ruby matches and knock-out matches.
#pragma once

#include <cstdint>
#include <string>

#include "core/rooms/StationEx.h"
#include "wire/RoomRecords.h"

namespace landlord {

class Match {
 public:
  static Match* getMatch();

  enStationMatchType getMatchType() const { return _matchType; }
  void setMatchType(enStationMatchType type);

  /// Whether the room's rule word marks a match room.
  bool isMatch() const;

  bool isMatchTime = false;    ///< The ruby match is in its match time.
  bool rewardPending = false;  ///< A knock-out reward was won; the room list then asks the hall about it.
  CMD_GR_User_Ruby_Info rubyInfo{};
  CMD_GR_Match_User_Rank_Info myRank{};

  // From the room's special system messages.
  std::string rubyRuleText;
  std::string rubyShortageText;
  std::string matchTimeText;
  int32_t rubiesPerGame = 0;

  // For the match contact form.
  enStationMatchType contactKind = enStationMatchType::Normal;
  int32_t contactValue = 0;

 private:
  enStationMatchType _matchType = enStationMatchType::Normal;
};

}  // namespace landlord
