/*
 * Checks the core's small helpers: text conversion and cutting, seats, digits and times, canvas
 * points, durations, the loader and the XML lists. The expected values sit mostly on a limit and
 * just beyond it, so they fix where a helper cuts, clamps or refuses. Several helpers read shared
 * state, such as the own player's chair, the virtual clock or the asset root, and their tests set
 * it before the call.
 */
#include "core/CommonFunction.h"
#include "core/util/Md5.h"
#include "core/util/MyTinyXmlParser.h"
#include "core/util/ResourceLoader.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "rules/Card.h"
#include "tests/core/CoreTest.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

using namespace CommonFunction;
using Helpers = CoreTest;

// Two bytes for each character, so the first four bytes are two whole characters.
constexpr std::string_view kGbkTitle = "\xB6\xB7\xB5\xD8\xD6\xF7";  // 斗地主

TEST_F(Helpers, ConversionsKeepToTheirLengthAndCutBetweenCharacters) {
  EXPECT_EQ(Code_Convert(kGbkTitle), "斗地主");
  EXPECT_EQ(Code_Convert(kGbkTitle.substr(0, 4)), "斗地");
  // The limit includes a closing zero. A limit of 6 leaves 5 bytes, room for one 3-byte UTF-8
  // character; 7 leaves 6, which holds two.
  EXPECT_EQ(Code_Convert(kGbkTitle, 6), "斗");
  EXPECT_EQ(Code_Convert(kGbkTitle, 7), "斗地");
  // Spaces after a comma or a full stop are dropped, other spaces stay, and a byte that cannot be
  // converted becomes "?".
  EXPECT_EQ(Code_Convert("a,  b. c d\xFF"), "a,b.c d?");
  EXPECT_EQ(Code_Convert_G2U("斗地主", 6), kGbkTitle.substr(0, 4));
  // An input of 1024 bytes is cut to 1023, while a longer one gives an empty text.
  EXPECT_EQ(GB2312ToUTF8(std::string(1024, 'a')).size(), 1023u);
  EXPECT_EQ(GB2312ToUTF8(std::string(1025, 'a')), "");
}

TEST_F(Helpers, TextsAreCountedAndCutByCharacters) {
  EXPECT_EQ(calcCharCount("斗地主abc"), 6);
  EXPECT_EQ(subString("斗地主abc", 1, 3), "地主a");
  EXPECT_EQ(subString("斗地主", -1), "");
  EXPECT_EQ(trimString("斗地主", 3), "");
  // A Chinese character counts as two columns. Up to 13 columns stay as they are; a wider name
  // keeps 10 and gets dots, so six characters (12) fit and seven (14) do not.
  EXPECT_EQ(ChangeName("一二三四五六"), "一二三四五六");
  EXPECT_EQ(ChangeName("一二三四五六七"), "一二三四五...");
  EXPECT_EQ(ChangeName("abcdefghijklm"), "abcdefghijklm");
  EXPECT_EQ(ChangeName("abcdefghijklmn"), "abcdefghij...");
  // The replacement contains the pattern, so text already put in must not be searched again. An
  // empty pattern changes nothing.
  EXPECT_EQ(str_replace("aXbXX", "X", "-X"), "a-Xb-X-X");
  EXPECT_EQ(str_replace("abc", "", "-"), "abc");
  EXPECT_THAT(split("a\n\nb\n", "\n"), ElementsAre("a", "", "b", ""));
}

TEST_F(Helpers, AnEmoticonsNameComesFromItsNumberAlone) {
  EXPECT_EQ(GetExpressionImageByByte("12/../../secret"), "e12.png");
  EXPECT_EQ(GetExpressionImageByByte("70"), "e70.png");
  // The last text is 2^32 + 12, which would turn into a valid 12 if it were cut to 32 bits.
  for (const char* text : {"0", "71", "", "4294967308"}) EXPECT_EQ(GetExpressionImageByByte(text), "e1.png");
}

TEST_F(Helpers, SeatsFollowTheOwnChairAndNeedOne) {
  EXPECT_EQ(GetChairEx(0), kNoChair);
  me.chair = 2;
  // Seats count on from the own chair: with chair 2, chair 0 is (0 - 2 + 3) % 3 = 1.
  for (const auto& [chair, seat] : {std::pair{2, 0}, {0, 1}, {1, 2}}) {
    EXPECT_EQ(GetChairEx(chair), seat);
    EXPECT_EQ(GetOrignalChairEx(seat), chair);
  }
  for (const int none : {-1, 3, 225, 255}) {
    EXPECT_EQ(GetChairEx(none), kNoChair);
    EXPECT_EQ(GetOrignalChairEx(none), kNoChair);
  }
}

TEST_F(Helpers, NumbersAndTimes) {
  EXPECT_EQ(getPhoneHeadIndex(1049), 3);
  EXPECT_EQ(getPhoneHeadIndex(7), 4);
  EXPECT_EQ(GetNetIcoIdByIco(9), 1047);
  // Digits are counted from the right, starting at 1; past the number's end the answer is 0.
  EXPECT_EQ(getDigit(1234, 4), 1);
  EXPECT_EQ(getDigit(1234, 5), 0);
  EXPECT_EQ(getCurTime(), "09:05");
  EXPECT_EQ(get_distance(31.2, 121.5, 31.2, 121.5), 0);
  // One degree of longitude along the equator, in metres.
  EXPECT_NEAR(get_distance(0, 0, 0, 1), 111319.4889, 1e-4);
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Helpers, TheCanvasFollowsTheWindowsWidth) {
  Director::get().setDesignResolution({1152, 720}, ResolutionPolicy::NoBorder);
  // Points are given on a 1280x720 layout with y running down. Here x shrinks by 1152 / 1280 = 0.9
  // and y is turned over, so y = 0 becomes 720.
  EXPECT_EQ(ptp(1280, 0), (Point{1152, 720}));
  EXPECT_EQ(ptp(640, 360) + ptrp(100, 20), ptp(740, 380));
  EXPECT_EQ(rptrp(0, 20), (Point{0, 20}));
}

TEST_F(Helpers, ADurationRunsOutASecondAfterItsLimitHoweverLongTheProcessRan) {
  Clock::advance(100h);
  Duration wait;
  // A duration that was not started does not run out.
  EXPECT_FALSE(wait.isTimeOut(true));
  wait.start(10);
  Clock::advance(11s - 1us);
  EXPECT_FALSE(wait.isTimeOut(true));
  Clock::advance(1us);
  // Asking with false leaves the duration running, so it still reports true an hour later. Asking
  // with true ends it, and the next question gets false.
  EXPECT_TRUE(wait.isTimeOut(false));
  Clock::advance(1h);
  EXPECT_TRUE(wait.isTimeOut(true));
  EXPECT_FALSE(wait.isTimeOut(true));
}

TEST_F(Helpers, TheLoaderTakesOneFileAFrameAndGetsPastMissingOnes) {
  ResourceLoader& loader = *ResourceLoader::getResourceLoader();
  loader.start();
  EXPECT_TRUE(loader.isLoadFinish());

  for (size_t round = 0; round < 2; ++round) {
    loader.clear();
    loader.add(fmt::format("absent{}.png", round));
    loader.add(fmt::format("absent{}.plist", round));
    loader.start();
    for (size_t frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(loader.isLoadFinish());
      // One absent file is noted in each of the first two steps, and the third step finishes the
      // round. The second round starts with two names already listed, hence 2 * round.
      EXPECT_EQ(Assets::missing().size(), 2 * round + frame);
      Director::get().step(0.016f);
    }
    EXPECT_TRUE(loader.isLoadFinish());
  }
}

TEST_F(Helpers, XmlListsAreReadByOrderAndWithinTheirLimits) {
  const TempDir assets;
  Assets::setRoot(assets.path());
  EXPECT_EQ(MyTinyXmlParser::GetHelp(0), "");

  assets.write("help.xml", "<r><a>one</a><b>two\n  lines</b></r>");
  EXPECT_EQ(MyTinyXmlParser::GetHelp(1), "two\n  lines");
  EXPECT_EQ(MyTinyXmlParser::GetHelp(2), "");
  EXPECT_EQ(MyTinyXmlParser::GetHelp(4), "one");

  // The number 258 keeps only its low byte, 2. The title has room for the 48 letters but not for
  // the whole three-byte character after them, which is left out.
  std::string games = "<r><g><n>258</n><t>" + std::string(48, 'x') + "斗</t><t/><u>link</u></g>";
  for (int i = 0; i < 12; ++i) games += "<g/>";
  assets.write("moregames.xml", games + "</r>");
  const auto& list = MyTinyXmlParser::GetMoreGame();
  // Thirteen games are written, and the list ends at ten.
  ASSERT_EQ(list.size(), 10u);
  EXPECT_THAT(list[0], testing::FieldsAre(2, std::string(48, 'x'), "", "link"));
}

}  // namespace
}  // namespace landlord
