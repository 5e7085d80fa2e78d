// The records of varying length, against bytes written by hand. Those of fixed length are pinned in the same
// way where the client sends and handles them, in tests/net.
#include <gtest/gtest.h>

#include "tests/support/Hex.h"
#include "wire/CommonRecords.h"
#include "wire/GameRecords.h"
#include "wire/RoomRecords.h"

namespace landlord::wire {
namespace {

using test::bytes;
using test::hex;

// Numbers are little-endian, so 06000000 is 6 and f6ffffff is -10. A card is two bytes, and a list
// of cards starts with its count: 03 0101 0202 0f00 gives (1,1), (2,2) and (15,0). The third to
// fifth strings hold one seat each.
const Bytes kSnapshot = bytes(
    "00*4  05 01 01  0a000000 06000000  01 00 02 e1  0b000000  0000 0705  00 03 e1  e1 01 01 "
    "01 02 01  02 04 01  04  010101  08 04 01 0101  03 0101 0202 0f00  00 01 0904 00 "
    "00 01 00 01 00 00 02  f6ffffff 00000000 05000000  00 ff  00  02 0c04 0705 "
    "00 00 00 00 01 00 03  14000000 15000000 00000000  02 04 0301 0305  00  01 0000 "
    "00 00 00 00 00 01 e1  00*12  00 ff  00  00 "
    "01 00");

TEST(Snapshot, ReadsAndWritesItsLayout) {
  const auto table = decodeSnapshot(kSnapshot);
  ASSERT_TRUE(table);
  EXPECT_EQ(std::tuple(table->nGameState, table->cbRoundChair, table->cbRoundHasOut, table->nMultiple),
            std::tuple(enGame_OutCard, 1, 1, 6));
  EXPECT_EQ(
      std::tuple(table->cbLastOutChair, table->cbCurrOutCard, table->cbLandlordChair, table->cbFirstOut),
      std::tuple(1, 0, 2, 1));
  EXPECT_EQ(table->sLaiziCard, (Card{7, 5}));
  EXPECT_EQ(std::tuple(table->cbCallState[1], table->cbRobMark[0]), std::tuple(kBidCall, 225));
  const SGameEndInfor& end = table->sGameEndInfor;
  EXPECT_EQ(std::tuple(end.cbDoubleMultiple[1], end.cbMingPaiMultiple, end.cbBombMultiple, end.cbSpring),
            std::tuple(4, 4, 8, 4));
  EXPECT_EQ(table->lstDiPai, (Cards{{1, 1}, {2, 2}, {15, 0}}));

  const auto& [first, second, third] = table->seats;
  EXPECT_EQ(std::tuple(first.bMingPai, first.bPass, first.cbRobState, first.nScore, first.nBeanCost),
            std::tuple(1, 1, kRobPass, -10, 5));
  EXPECT_EQ(first.lstHoldCards, (Cards{{12, 4}, {7, 5}}));
  EXPECT_EQ(std::tuple(second.bWin, second.nMatchScore, third.bFlee), std::tuple(1, 21, 1));
  // A play has a byte between the count and the cards: 02 04 0301 0305 is two cards with the value
  // 4.
  EXPECT_EQ(second.sLastOut, (Play{4, {{3, 1}, {3, 5}}}));

  // Encoding the decoded table back covers the fields that are not compared one by one above.
  EXPECT_EQ(hex(encode(*table)), hex(kSnapshot));
  EXPECT_EQ(encode(second.sLastOut), bytes("02 04 0301 0305"));
}

TEST(Snapshot, IsAllOrNothing) {
  // A snapshot cut at any byte must give nothing, not a table filled halfway.
  for (size_t size = 0; size < kSnapshot.size(); ++size)
    EXPECT_FALSE(decodeSnapshot(ByteSpan(kSnapshot).first(size))) << size;
  EXPECT_FALSE(decodePlay(bytes("02 04 0301 03")));
}

/// User 7 at table 5, chair 2, with the given four lengths and tail.
Bytes userCome(const std::string& lengths, const std::string& tail) {
  Bytes record = bytes("0000 07000000 0900 0000 1804 0000 0500 00*8 02 03 01 00 " + lengths + " " + tail);
  // The record starts with its own size. Only the low byte is written here, so a test record must
  // stay below 256 bytes; the longest one now has 164.
  record[0] = static_cast<std::byte>(record.size());
  return record;
}

TEST(UserCome, ReadsAndWritesItsLayout) {
  // The four lengths belong to the blocks that come first in the tail: 'abc', 'x', nothing, and
  // four bytes. Descriptors follow, each a kind, a size and a text, where the size counts its own
  // two header bytes: 04 06 'nick' is 2 + 4.
  const Bytes record = userCome("03 01 00 04", "'abc' 'x' 01020304 04 06 'nick' 1b 03 'P' 1c 03 'C'");
  const auto user = decodeUserCome(record);
  ASSERT_TRUE(user);
  EXPECT_EQ(std::tuple(user->dwUserDBID, user->wUserIndex, user->wFaceID, user->wTable, user->cbChair,
                       user->cbStatus),
            std::tuple(7, 9, 1048, 5, 2, kUserSeated));
  EXPECT_EQ(std::tuple(user->name, user->secondText, user->nickname, user->province, user->city),
            std::tuple("abc", "x", "nick", "P", "C"));
  EXPECT_EQ(hex(encode(*user)), hex(record));
  for (size_t size = 0; size < record.size(); ++size)
    EXPECT_FALSE(decodeUserCome(ByteSpan(record).first(size)));
}

TEST(UserCome, SkipsOddDescriptorsAndRejectsBrokenOnes) {
  // No descriptors at all, a nickname of 130 bytes, which is too long to be taken, and a kind that
  // is not known. The record stays valid and the nickname empty.
  for (const char* tail : {"", "04 84 61*130", "63 03 'z'"}) {
    const auto user = decodeUserCome(userCome("00*4", tail));
    EXPECT_TRUE(user && user->nickname.empty()) << tail;
  }
  // A kind without a size, a size with no text, a size smaller than the header, and a size that
  // runs one byte past the end.
  for (const char* tail : {"04", "04 02", "04 01 00", "04 05 'ab'"})
    EXPECT_FALSE(decodeUserCome(userCome("00*4", tail))) << tail;
  // The tail has 69 bytes. Lengths 32, 32 and 64 would lie within it and are refused all the same;
  // 0x46 = 70 reaches one byte past it.
  for (const char* lengths : {"20 00 00 00", "00 20 00 00", "00 00 00 40", "00 00 46 00"})
    EXPECT_FALSE(decodeUserCome(userCome(lengths, "63 03 00 63 42 00*64"))) << lengths;
}

TEST(Records, LengthsInsideAPayloadAreCheckedAgainstIt) {
  EXPECT_EQ(decodeUserScore(bytes("07000000 02 aabb"))->scoreBlock, bytes("aabb"));
  // The block must fill the rest of the payload exactly: a byte too few and a byte too many are
  // both refused.
  EXPECT_FALSE(decodeUserScore(bytes("07000000 02 aa")));
  EXPECT_FALSE(decodeUserScore(bytes("07000000 02 aabbcc")));

  // The count 2 covers 'xx', which is skipped; the text runs from there to the zero byte.
  EXPECT_EQ(decodeChat(bytes("00*4 0900ffff ff*4 02000000 'xxhi' 00 'z'"))->text, "hi");
  EXPECT_FALSE(decodeChat(bytes("00*12 03000000 'hi'")));
  // Added to an offset in 32 bits, this count would wrap round and seem to fit.
  EXPECT_FALSE(decodeChat(bytes("00*12 ffffffff 'hi'")));

  EXPECT_EQ(decodeServerText(bytes("0000 0200 'hi!'")), "hi");
  // Here a length beyond the payload is cut to what there is, unlike in the records above.
  EXPECT_EQ(decodeServerText(bytes("0000 ffff 'hi!'")), "hi!");
  EXPECT_EQ(encodeServerText("hi"), bytes("0000 0200 'hi'"));
}

}  // namespace
}  // namespace landlord::wire
