// The prizes that phone-fee coupons buy, and the player's past exchanges.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landlord {

struct Goods {
  void setGoodsData(int32_t id, std::string prizeName, int32_t number, int32_t coupons, int32_t goodsType) {
    goodsId = id;
    name = std::move(prizeName);
    count = number;
    couponsNeeded = coupons;
    type = goodsType;
  }

  int32_t goodsId = -1;
  int32_t count = -1;
  int32_t couponsNeeded = -1;
  int32_t type = -1;
  std::string name;
};

struct Record {
  void setRecordData(int32_t id, std::string prizeName, std::string voucherCode, std::string when) {
    goodsId = id;
    name = std::move(prizeName);
    code = std::move(voucherCode);
    date = std::move(when);
  }

  int32_t goodsId = -1;
  std::string name;
  std::string code;  ///< The voucher's code, or "无".
  std::string date;
};

}  // namespace landlord
