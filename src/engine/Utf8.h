// Walking UTF-8 text by character.
#pragma once

#include <string>
#include <string_view>

namespace landlord::Utf8 {

/// Each byte that belongs to no well-formed character gives U+FFFD.
std::u32string decode(std::string_view text);

constexpr bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace landlord::Utf8
