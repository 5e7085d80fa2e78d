// Bytes written out by hand, for tests of what travels on the wire.
#pragma once

#include <string>

#include "wire/Bytes.h"

namespace landlord::test {

/// Pairs of hexadecimal digits, with blanks anywhere between them; `00*12` repeats a byte and 'abc' is text.
inline wire::Bytes bytes(std::string_view layout) {
  wire::Writer result;
  while (!layout.empty()) {
    size_t used = 1;
    if (layout[0] == '\'') {
      used = layout.find('\'', 1) + 1;
      result.append(wire::bytesOfText(layout.substr(1, used - 2)));
    } else if (layout[0] != ' ') {
      const auto value = static_cast<std::byte>(std::stoi(std::string(layout.substr(0, 2)), nullptr, 16));
      size_t count = 1;
      used = 2;
      if (layout.substr(used).starts_with('*')) {
        count = std::stoul(std::string(layout.substr(3)), &used);
        used += 3;
      }
      result.append(wire::Bytes(count, value));
    }
    layout.remove_prefix(used);
  }
  return result.finish();
}

/// For comparisons that read well when they fail.
inline std::string hex(wire::ByteSpan data) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const std::byte byte : data)
    text += {kDigits[std::to_integer<int>(byte) >> 4], kDigits[std::to_integer<int>(byte) & 15], ' '};
  return text;
}

/// A whole frame around the bytes from its main command on.
inline wire::Bytes framed(wire::ByteSpan content) {
  const auto length = static_cast<uint16_t>(content.size() + 1);
  return wire::Writer().put(uint8_t{0xFF}).put(length).put(uint8_t{0}).append(content).finish();
}

}  // namespace landlord::test
