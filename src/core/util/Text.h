// Texts: between the servers' GBK and the screens' UTF-8, and counting and cutting by characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Gbk.h"

namespace landlord {

std::string intToStr(int64_t number);

/// The decimal number that a text starts with, after blanks and a sign; 0 when there is none. A number
/// that does not fit gives the nearest one that does.
int32_t leadingNumber(std::string_view text);

/// Drops the blanks that follow one of , ) ( . ! ;
std::string findBlankAndDeleteIt(std::string_view text);

namespace CommonFunction {

/// A server's text as UTF-8, with `findBlankAndDeleteIt` applied. It ends at its first NUL; bad bytes are
/// replaced.
std::string codeGB2312toUTF(std::string_view gbk);
/// A text for a server, in GBK.
std::string codeUTFtoGB2312(std::string_view utf8);

/// `codeGB2312toUTF`, cut between characters to fit, with a terminator, a field of `fieldSize` bytes.
std::string Code_Convert(std::string_view gbk, size_t fieldSize = wire::kNoLimit);

/// The same for a record's text field.
template <size_t N>
std::string Code_Convert(const wire::Text<N>& gbk, size_t fieldSize = wire::kNoLimit) {
  return Code_Convert(gbk.raw(), fieldSize);
}

/// `codeUTFtoGB2312`, cut likewise.
std::string Code_Convert_G2U(std::string_view utf8, size_t fieldSize = wire::kNoLimit);

/// `Code_Convert` to at most 1023 bytes; empty for a text of more than 1024.
std::string GB2312ToUTF8(std::string_view gbk);

template <size_t N>
std::string GB2312ToUTF8(const wire::Text<N>& gbk) {
  return GB2312ToUTF8(gbk.raw());
}

int calcCharCount(std::string_view text);
/// True for any character outside ASCII.
bool isHaveChineseChar(std::string_view text);
/// The first `count` characters.
std::string subString(std::string_view text, int count);
std::string subString(std::string_view text, int start, int count);
/// Without the first `count` characters.
std::string trimString(std::string_view text, int count);

/// A name as it is shown: a long one is cut and ends in "...".
std::string ChangeName(std::string_view name);

std::string str_replace(std::string_view text, std::string_view pattern, std::string_view replacement);

/// The pieces between separators, empty ones too; always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The quick-chat phrases.
const std::array<std::string, 8>& getPhrases();
/// Empty for an index that names no phrase.
std::string getPhrases(int index);

/// A text of the program's own, for a box: it is UTF-8 already on every platform, so it stays as it is.
inline std::string retDiffStrBetweenAndroidAndWin32UnicodeUTF(std::string_view text) {
  return std::string(text);
}

}  // namespace CommonFunction
}  // namespace landlord
