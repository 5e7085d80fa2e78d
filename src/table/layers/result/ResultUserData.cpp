#include "table/layers/result/ResultUserData.h"

namespace landlord {

ResultUserData* ResultUserData::getResultUserData() {
  // Made on first use and kept for the whole process, like the other shared records.
  static auto* _pResultUserData = new ResultUserData();
  return _pResultUserData;
}

std::string ResultUserData::getBean(size_t seat) const {
  return (beans[seat] > 0 ? "+" : "") + std::to_string(beans[seat]);
}

}  // namespace landlord
