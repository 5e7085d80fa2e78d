/*
 * Stores what the server reports about prizes, exchanges and coupons, along with the reconnect
 * state, in one object shared by the whole game. Prize names come from a local table by goods id;
 * an id missing there is logged but still stored, with an empty name.
 */
#include "core/GlobalData.h"

#include <algorithm>

#include "core/util/Text.h"
#include "engine/Log.h"

namespace landlord {
namespace {

constexpr int kReconnectSeconds = 300;

struct Prize {
  int id;
  const char* name;
};
constexpr Prize kPrizes[] = {
    {1001, "微单相机"},       {1002, "小黄人公仔"},     {1003, "空调扇"}, {1004, "陶瓷道具"},
    {1005, "大雨伞"},         {1006, "遥控车"},         {1007, "面包机"}, {1008, "榨汁机"},
    {2001, "Vennor10元话费"}, {2002, "Vennor20元话费"},
};

/// Null for an id that the table lacks.
const char* prizeName(int goodsId) {
  const Prize* prize = std::ranges::find(kPrizes, goodsId, &Prize::id);
  // Callers must test for null before making a string of the result.
  return prize != std::end(kPrizes) ? prize->name : nullptr;
}

}  // namespace

GlobalData* GlobalData::getGlobalData() {
  static GlobalData data;
  return &data;
}

void GlobalData::setReconnect(bool on) {
  // The flag and its 300 second window change together here; setting the flag alone would leave
  // the window as it was.
  isReconnect = on;
  if (on)
    reconnectWindow.start(kReconnectSeconds);
  else
    reconnectWindow.stop();
}

void GlobalData::setGoodsList(int goodsId, int count, int couponsNeeded, int type) {
  const char* name = prizeName(goodsId);
  if (!name) Log::warning("----GlobalData::setGoodsList()-- Wrong GoodsID={} ----", goodsId);
  // The goods id is the key: a repeated id updates its entry instead of adding a second one.
  const auto known = std::ranges::find(goodsList, goodsId, &Goods::goodsId);
  if (known == goodsList.end()) {
    goodsList.emplace_back().setGoodsData(goodsId, name ? name : "", count, couponsNeeded, type);
  } else {
    known->count = count;
    known->type = type;
  }
}

void GlobalData::SetRecordList(int goodsId, const std::string& description, const std::string& date) {
  const char* name = prizeName(goodsId);
  if (!name) Log::warning("----GlobalData::SetRecordList()-- Wrong GoodsID={} ----", goodsId);
  // Records are appended without a search, so the same prize can appear several times. A
  // description that does not start with a number other than zero is shown as "无".
  exchangeRecords.emplace_back().setRecordData(goodsId, name ? name : "",
                                               leadingNumber(description) != 0 ? description : "无", date);
}

void GlobalData::SetHFQNumer(std::string_view number) {
  // One character that is not a digit, as in "12a", rejects the whole text and keeps the old
  // count.
  if (number.find_first_not_of("0123456789") == std::string_view::npos) couponCount = leadingNumber(number);
}

}  // namespace landlord
