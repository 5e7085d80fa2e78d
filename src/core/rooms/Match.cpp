/*
 * Holds one match state for the whole process; isMatch reads digit 2 of the current room's rule
 * word afresh on each call.
 */
#include "core/rooms/Match.h"

#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "engine/Log.h"

namespace landlord {

Match* Match::getMatch() {
  static Match match;
  return &match;
}

void Match::setMatchType(enStationMatchType type) {
  Log::debug(" 设置比赛类型 setMatchType type = {}", static_cast<int>(type));
  _matchType = type;
}

bool Match::isMatch() const {
  constexpr int kMatchDigit = 2;
  return CommonFunction::getDigit(GlobalData::getGlobalData()->roomRule, kMatchDigit) > 0;
}

}  // namespace landlord
