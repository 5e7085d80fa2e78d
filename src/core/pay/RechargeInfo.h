// The fixed price list.
#pragma once

#include <array>
#include <cstdint>

namespace landlord {

struct RechargeInfo {
  int32_t yuan = 0;
  int32_t beans = 0;  ///< Rubies, in the ruby entry.
  int32_t bonusBeans = 0;
  bool isOffer = false;
};

class AllRechargeInfo {
 public:
  /// The first entries are the shop's bean packs; the last one buys rubies.
  static constexpr int kBeanPackCount = 5;
  static constexpr int kRubyYuan = 1;
  static constexpr std::array<RechargeInfo, kBeanPackCount + 1> entries{{
      {10, 100000, 5000, true},
      {2, 20000},
      {5, 50000},
      {20, 200000, 20000},
      {15, 150000, 12000},
      {kRubyYuan, 10},
  }};

  static const AllRechargeInfo* getAllRechargeInfo();

  /// All zero when no entry has the price.
  RechargeInfo getByYuan(int yuan) const;
};

}  // namespace landlord
