// Texts travel as GBK and are UTF-8 everywhere else. Safe on any thread.
#pragma once

#include "wire/Bytes.h"

#include <string>
#include <string_view>

namespace landlord::wire {

inline constexpr size_t kNoLimit = std::string::npos;

/// `gbk` up to its terminator as valid UTF-8 of at most `maxBytes`, cut between characters. A byte that
/// starts no character becomes '?'; half a character at the very end is dropped.
std::string gbkToUtf8(std::string_view gbk, size_t maxBytes = kNoLimit);

/// The reverse, under the same rules. A character that GBK lacks becomes '?'.
std::string utf8ToGbk(std::string_view utf8, size_t maxBytes = kNoLimit);

/// The longest head of the text that has at most `maxBytes` and ends between characters.
std::string_view cutUtf8(std::string_view utf8, size_t maxBytes);
std::string_view cutGbk(std::string_view gbk, size_t maxBytes);

/// A text field of N bytes in a record. A peer need not terminate it; we always do.
template <size_t N>
struct [[gnu::packed]] Text {
  char chars[N] = {};

  /// The bytes as they travel, up to the terminator or the end of the field.
  std::string_view raw() const { return textIn(std::as_bytes(std::span(chars))); }
  std::string utf8() const { return gbkToUtf8(raw()); }
  bool empty() const { return chars[0] == '\0'; }

  /// Stores `utf8` as GBK, cut between characters to N - 1 bytes.
  void set(std::string_view utf8) { setRaw(utf8ToGbk(utf8, N - 1)); }

  /// Stores at most N - 1 bytes unconverted and zeroes the rest of the field.
  void setRaw(std::string_view bytes) { std::fill(chars + bytes.copy(chars, N - 1), chars + N, '\0'); }
};

}  // namespace landlord::wire
