#include "wire/Gbk.h"

#include <iconv.h>

#include <cerrno>

namespace landlord::wire {
namespace {

constexpr char kReplacement = '?';
constexpr size_t kMostGrowth = 3;  // the one-byte euro sign takes three bytes of UTF-8

bool isContinuation(char byte) {
  return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

bool isGbkLead(char byte) {
  return static_cast<uint8_t>(byte) > 0x80 && static_cast<uint8_t>(byte) < 0xFF;
}

size_t badUtf8Length(std::string_view rest) {
  size_t length = 1;
  while (length < rest.size() && isContinuation(rest[length])) ++length;
  return length;
}

/// An ASCII byte after a stray lead byte is a character of its own.
size_t badGbkLength(std::string_view rest) {
  return rest.size() > 1 && isGbkLead(rest[0]) && static_cast<uint8_t>(rest[1]) >= 0x80 ? 2 : 1;
}

std::string convert(const char* from, const char* to, std::string_view text, size_t maxBytes,
                    size_t (*badLength)(std::string_view)) {
  text = text.substr(0, text.find('\0'));
  if (std::ranges::all_of(text, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; }))
    return std::string(text.substr(0, maxBytes));

  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};

  std::string result(std::min(maxBytes, text.size() * kMostGrowth), '\0');
  char* in = const_cast<char*>(text.data());  // iconv only reads through it
  char* out = result.data();
  size_t inLeft = text.size();
  size_t outLeft = result.size();
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == EILSEQ &&
         outLeft > 0) {
    const size_t skipped = badLength({in, inLeft});
    in += skipped;
    inLeft -= skipped;
    *out++ = kReplacement;
    --outLeft;
  }
  iconv_close(converter);
  result.resize(result.size() - outLeft);
  return result;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk, size_t maxBytes) {
  return convert("GBK", "UTF-8", gbk, maxBytes, badGbkLength);
}

std::string utf8ToGbk(std::string_view utf8, size_t maxBytes) {
  return convert("UTF-8", "GBK", utf8, maxBytes, badUtf8Length);
}

std::string_view cutUtf8(std::string_view utf8, size_t maxBytes) {
  if (utf8.size() <= maxBytes) return utf8;
  while (maxBytes > 0 && isContinuation(utf8[maxBytes])) --maxBytes;
  return utf8.substr(0, maxBytes);
}

std::string_view cutGbk(std::string_view gbk, size_t maxBytes) {
  if (gbk.size() <= maxBytes) return gbk;
  size_t end = 0;
  while (true) {
    const size_t next = end + (isGbkLead(gbk[end]) ? 2 : 1);
    if (next > maxBytes) return gbk.substr(0, end);
    end = next;
  }
}

}  // namespace landlord::wire
