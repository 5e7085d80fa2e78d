// The last purchases that succeeded or failed, in the stored settings.
#pragma once

#include <deque>
#include <string>

namespace landlord {

struct BuyRecordInfo {
  std::string time;
  std::string number;  ///< The price in yuan.
  std::string status;
};

class BuyRecordManager {
 public:
  static constexpr int kMaxRecords = 8;

  static BuyRecordManager* getBuyRecordManager();

  /// Records a purchase made now.
  void onPayRet(bool succeeded, int yuan);
  /// Appends a record; at the limit the oldest goes.
  void save(const BuyRecordInfo& record);
  /// Reads the stored records anew.
  void load();

  /// Oldest first.
  const std::deque<BuyRecordInfo>& records() const { return _records; }

 private:
  BuyRecordManager() { load(); }
  void saveAll() const;

  std::deque<BuyRecordInfo> _records;
};

}  // namespace landlord
