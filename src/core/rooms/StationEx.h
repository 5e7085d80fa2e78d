// A station, the group of rooms that a player chooses, joined with its five rule words.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/Text.h"
#include "wire/PlazaRecords.h"

namespace landlord {

enum class enStationMatchType { Normal = 0, RubyMatch = 1, Knockout = 2, Shake = 8, Practice = 9 };

struct StationEx {
  /// The id of the blank station that stands for none.
  static constexpr uint32_t kNoId = UINT32_MAX;
  /// The station type that quick enter never chooses.
  static constexpr int kClosedType = 9;

  uint32_t getId() const { return station.dwStationID; }
  /// In UTF-8, converted as every received text is.
  std::string getName() const { return CommonFunction::Code_Convert(station.szName); }

  int32_t getEnterNeedGold() const { return addInfo.dwRule1; }
  /// The base score.
  int32_t getDizhu() const { return addInfo.dwRule2; }
  /// The multiple.
  int32_t getBeishu() const { return addInfo.dwRule3; }
  /// The most beans that may enter; 0 for no ceiling.
  int32_t getEnterMaxGold() const { return addInfo.dwRule5; }

  // The fourth rule word holds a flag in each decimal digit.
  int getDigit(int position) const;
  bool isLaizi() const;
  /// The sort key; higher comes first.
  int getPaixu() const;
  /// The kind of badge.
  int getStationType() const;
  enStationMatchType getMatchType() const;
  bool isShowStation() const;
  /// The price that the too-few-beans offer proposes.
  int tipRechargeYuan() const;
  /// Not 0: quick enter passes the station over.
  int quickEnterRoomFlag() const;

  tagGameStation station{};
  CMD_GP_Station_AddInfo addInfo{};
};

}  // namespace landlord
