/*
 * Decodes one sequence at a time; after a malformed one it moves on by a single byte, so that the
 * next character is still found.
 */
#include "engine/Utf8.h"

#include <algorithm>
#include <bit>

namespace landlord::Utf8 {

std::u32string decode(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr size_t kLongest = 4;
  std::u32string codes;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = std::countl_one(lead);
    const bool whole = length > 1 && length <= std::min(kLongest, text.size()) &&
                       std::ranges::all_of(text.substr(1, length - 1), isContinuation);
    char32_t code = length == 0 ? lead : kReplacement;
    if (whole) {
      // For E4 BD A0, three leading ones leave the low bits 4; then 4 << 6 | 3D = 13D, and 13D <<
      // 6 | 20 = 4F60.
      code = lead & (0x7F >> length);
      for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    }
    codes += code;
    text.remove_prefix(whole ? length : 1);
  }
  return codes;
}

}  // namespace landlord::Utf8
