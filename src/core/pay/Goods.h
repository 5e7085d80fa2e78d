// The prizes that phone-fee coupons buy, and the player's past exchanges.
#pragma once

#include <cstdint>
#include <string>

namespace landlord {

struct Goods {
  int32_t goodsId = -1;
  int32_t count = -1;
  int32_t couponsNeeded = -1;
  int32_t type = -1;
  std::string name;
};

struct Record {
  int32_t goodsId = -1;
  std::string name;
  std::string code;  ///< The voucher's code, or "无".
  std::string date;
};

}  // namespace landlord
