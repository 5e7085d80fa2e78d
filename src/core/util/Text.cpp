/*
 * Converts texts at the border between GBK and UTF-8, and cuts and counts UTF-8 by characters. The
 * character functions rest on one fact: each character has exactly one byte that is not a
 * continuation byte. `offsetOf` turns a character count into a byte offset on that basis, and the
 * cutting functions build on it.
 */
#include "core/util/Text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace landlord {
namespace {

using Utf8::isContinuation;

/// Where the character after the first `count` starts.
size_t offsetOf(std::string_view text, int count) {
  if (count <= 0) return 0;
  // With "a好b" and a count of 2, the starts at bytes 0 and 1 use up the count, bytes 2 and 3 are
  // skipped, and the start at 4 is returned.
  for (size_t i = 0; i < text.size(); ++i)
    if (!isContinuation(text[i]) && count-- == 0) return i;
  return text.size();
}

size_t withoutTerminator(size_t fieldSize) {
  // A size of 0 must stay, since 0 - 1 would wrap to the largest size and lift the limit.
  return fieldSize == 0 || fieldSize == wire::kNoLimit ? fieldSize : fieldSize - 1;
}

}  // namespace

std::string intToStr(int64_t number) {
  return std::to_string(number);
}

int32_t leadingNumber(std::string_view text) {
  // The copy supplies the terminator that strtoll needs and a view may lack. strtoll itself stops
  // at the ends of its range, so the clamp below holds for any number of digits.
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

std::string findBlankAndDeleteIt(std::string_view text) {
  constexpr std::string_view kMarks = ",)(.!;";
  std::string result;
  for (const char byte : text) {
    // Looks at the last byte kept, not the last one read, so a whole run of blanks goes: "a,  b"
    // becomes "a,b", while "a  b" stays.
    const bool followsMark = !result.empty() && kMarks.find(result.back()) != std::string_view::npos;
    if (byte != ' ' || !followsMark) result += byte;
  }
  return result;
}

namespace CommonFunction {

std::string codeGB2312toUTF(std::string_view gbk) {
  // Blanks can be dropped before the conversion, because the second byte of a GBK pair is at least
  // 0x40 and so is never taken for a mark or a blank.
  return wire::gbkToUtf8(findBlankAndDeleteIt(gbk));
}

std::string codeUTFtoGB2312(std::string_view utf8) {
  // The text is never logged: it may be a password.
  if (utf8.empty()) Log::info("FATAL ERROR strUTF[0] == 0 ");
  return wire::utf8ToGbk(utf8);
}

std::string Code_Convert(std::string_view gbk, size_t fieldSize) {
  return std::string(wire::cutUtf8(codeGB2312toUTF(gbk), withoutTerminator(fieldSize)));
}

std::string Code_Convert_G2U(std::string_view utf8, size_t fieldSize) {
  return std::string(wire::cutGbk(codeUTFtoGB2312(utf8), withoutTerminator(fieldSize)));
}

std::string GB2312ToUTF8(std::string_view gbk) {
  constexpr size_t kLimit = 1024;
  // Cut first, so that bytes behind the terminator of a fixed field don't count towards the limit.
  gbk = gbk.substr(0, gbk.find('\0'));
  return gbk.size() > kLimit ? std::string() : Code_Convert(gbk, kLimit);
}

int calcCharCount(std::string_view text) {
  return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, isContinuation));
}

bool isHaveChineseChar(std::string_view text) {
  return std::ranges::any_of(text, isContinuation);
}

std::string subString(std::string_view text, int count) {
  return std::string(text.substr(0, offsetOf(text, count)));
}

std::string subString(std::string_view text, int start, int count) {
  return subString(trimString(text, start), count);
}

std::string trimString(std::string_view text, int count) {
  // `offsetOf` never exceeds the text's size, so substr cannot throw; too large a count gives an
  // empty text.
  return std::string(text.substr(offsetOf(text, count)));
}

std::string ChangeName(std::string_view name) {
  struct Limit {
    int longest, kept;
  };
  // A plain name of 13 characters stays whole; one of 14 keeps 10 and the dots, 13 again. One
  // character outside ASCII is enough for the tighter limit.
  const Limit limit = isHaveChineseChar(name) ? Limit{6, 5} : Limit{13, 10};
  return calcCharCount(name) > limit.longest ? subString(name, limit.kept) + "..." : std::string(name);
}

std::string str_replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  const std::vector<std::string> pieces = split(text, pattern);
  // There is always a first piece, and an empty pattern leaves the text whole. Replacements are
  // not searched again.
  std::string result = pieces.front();
  for (size_t i = 1; i < pieces.size(); ++i) result.append(replacement).append(pieces[i]);
  return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever without shortening the text, hence the test.
  for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

const std::array<std::string, 8>& getPhrases() {
  static const std::array<std::string, 8> phrases{
      "大家好,很高兴见到各位。",
      "天空一声巨响，斗神闪亮入场。",
      "可以快点出牌吗？时间就是金豆啊。",
      "和你合作真是太愉快了！",
      "你的牌风好熟悉，我们是不是在哪见过？",
      "输家不开口，赢家不许走！",
      "不要走，再斗几局！",
      "再见了，我会想念大家的。",
  };
  return phrases;
}

std::string getPhrases(int index) {
  return index >= 0 && index < std::ssize(getPhrases()) ? getPhrases()[index] : std::string();
}

}  // namespace CommonFunction
}  // namespace landlord
