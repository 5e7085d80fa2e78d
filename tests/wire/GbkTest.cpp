/*
 * Checks the conversion between GBK and UTF-8: the end at a zero byte, cuts to a byte limit,
 * replacements, and text fields of fixed size.
 */
#include "wire/Gbk.h"

#include <gtest/gtest.h>

namespace landlord::wire {
namespace {

const std::string kGbk = "\xB6\xB7\xB5\xD8\xD6\xF7";  // 斗地主

TEST(Gbk, ConvertsBothWaysAndStopsAtTheTerminator) {
  EXPECT_EQ(gbkToUtf8("a" + kGbk + '\0' + "b"), "a斗地主");
  EXPECT_EQ(utf8ToGbk(std::string("a斗地主") + '\0' + "b"), "a" + kGbk);
}

TEST(Gbk, CutsBetweenCharacters) {
  // The limit counts bytes of the result: two characters take 6 in UTF-8, a third would need 9.
  EXPECT_EQ(gbkToUtf8(kGbk, 8), "斗地");
  EXPECT_EQ(gbkToUtf8(kGbk, 0), "");
  EXPECT_EQ(utf8ToGbk("a斗地主", 4), "a\xB6\xB7");
  EXPECT_EQ(cutUtf8("a斗地", 6), "a斗");
  EXPECT_EQ(cutGbk("\x81\x40\x81\x40", 3), "\x81\x40");  // a trail byte may look like ASCII
}

TEST(Gbk, ReplacesWhatItCannotConvert) {
  // A space can't be a trail byte, so B6 alone becomes "?" and the space stays. The half character
  // at the end is dropped.
  EXPECT_EQ(gbkToUtf8("\xFFx\xB6 y\xB6\xB7\xB5"), "?x? y斗");
  EXPECT_EQ(utf8ToGbk("😀斗\x80z"), "?\xB6\xB7?z");
}

TEST(Gbk, AFieldIsAlwaysTerminatedButNeedNotArriveSo) {
  Text<6> field;
  field.set("斗地主");
  EXPECT_EQ(std::string(field.chars, 6), std::string("\xB6\xB7\xB5\xD8\0\0", 6));
  EXPECT_EQ(read<Text<4>>(bytesOfText(kGbk))->utf8(), "斗地");
}

}  // namespace
}  // namespace landlord::wire
