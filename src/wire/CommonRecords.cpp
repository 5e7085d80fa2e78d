#include "wire/CommonRecords.h"

namespace landlord::wire {
namespace {

struct [[gnu::packed]] ServerTextHead {
  uint16_t unused = 0;
  uint16_t wLength = 0;
};

}  // namespace

Bytes encodeServerText(std::string_view gbk) {
  return Writer()
      .put(ServerTextHead{.wLength = static_cast<uint16_t>(gbk.size())})
      .append(bytesOfText(gbk))
      .finish();
}

std::optional<std::string_view> decodeServerText(ByteSpan payload) {
  const auto head = read<ServerTextHead>(payload);
  if (!head) return std::nullopt;
  return textIn(payload.subspan(sizeof(ServerTextHead))).substr(0, head->wLength);
}

}  // namespace landlord::wire
