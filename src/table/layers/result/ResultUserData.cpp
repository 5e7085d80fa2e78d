#include "table/layers/result/ResultUserData.h"

namespace landlord {

ResultUserData* ResultUserData::getResultUserData() {
  static ResultUserData data;
  return &data;
}

std::string ResultUserData::getBean(size_t seat) const {
  return (beans[seat] > 0 ? "+" : "") + std::to_string(beans[seat]);
}

}  // namespace landlord
