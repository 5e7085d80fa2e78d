/*
 * Looks prices up by linear search in the constant table, so a price listed twice would give its
 * first entry.
 */
#include "core/pay/RechargeInfo.h"

#include <algorithm>

namespace landlord {

const AllRechargeInfo* AllRechargeInfo::getAllRechargeInfo() {
  static const AllRechargeInfo list;
  return &list;
}

RechargeInfo AllRechargeInfo::getByYuan(int yuan) const {
  const auto entry = std::ranges::find(entries, yuan, &RechargeInfo::yuan);
  return entry == entries.end() ? RechargeInfo{} : *entry;
}

}  // namespace landlord
