/*
 * Keeps the latest purchases in memory, oldest first, and mirrors them to indexed keys in the
 * stored settings. The constructor loads them, and `save` writes the whole list back after a
 * change.
 */
#include "core/pay/BuyRecordManager.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/store/IndexedKeys.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord {
namespace {

constexpr char kCountKey[] = "buy_record_count";

// Saving and loading both walk this table, so a field added here is stored and read back without
// further code.
constexpr std::pair<const char*, std::string BuyRecordInfo::*> kFields[] = {
    {"buy_record_time", &BuyRecordInfo::time},
    {"buy_record_num", &BuyRecordInfo::number},
    {"buy_record_status", &BuyRecordInfo::status},
};

void saveToPos(const BuyRecordInfo& record, int index) {
  for (const auto& [key, field] : kFields) setStrValueByKeyAndIndex(key, index, record.*field);
}

}  // namespace

BuyRecordManager* BuyRecordManager::getBuyRecordManager() {
  static BuyRecordManager manager;
  return &manager;
}

void BuyRecordManager::onPayRet(bool succeeded, int yuan) {
  save({CommonFunction::getDateStr(), intToStr(yuan), succeeded ? "充值成功" : "充值失败"});
}

void BuyRecordManager::save(const BuyRecordInfo& record) {
  const bool isFull = _records.size() == kMaxRecords;
  Log::debug("{}", isFull ? "写入一条记录时，记录数已经达到最大值，写到最后" : "新写入一条记录");
  _records.push_back(record);
  if (isFull) _records.pop_front();
  saveAll();
}

void BuyRecordManager::saveAll() const {
  const Settings::Batch batch;
  const int count = static_cast<int>(_records.size());
  // All records are rewritten because dropping the oldest shifts the rest: after a ninth save, the
  // former index 1 is stored at index 0.
  for (int i = 0; i < count; ++i) saveToPos(_records[i], i);
  Settings::setInt(kCountKey, count);
}

void BuyRecordManager::load() {
  // The stored count is clamped to 0..8 before it sizes the list, so a negative or oversized value
  // cannot reach `resize`.
  const int count = std::clamp(Settings::getInt(kCountKey), 0, kMaxRecords);
  Log::debug("购买记录数是:{}", count);
  _records.resize(count);
  for (int i = 0; i < count; ++i)
    for (const auto& [key, field] : kFields) _records[i].*field = getstrValueByKeyAndIndex(key, i, "");
}

}  // namespace landlord
