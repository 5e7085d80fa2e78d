/*
 * Pins the byte layout of frames, the cutting of a stream into frames and the cipher laid over
 * them. A frame is the mark ff, a two-byte little-endian length and then that many bytes, at most
 * 4096. The cipher tests build plain frames with the same builders, encipher them in place and
 * compare what the other side gets back. A cipher object keeps state between frames, so the order
 * of calls within a test matters.
 */
#include "wire/Frame.h"

#include <gtest/gtest.h>

#include "tests/support/Hex.h"
#include "wire/Encrypt.h"

namespace landlord::wire {
namespace {

using test::bytes;
using test::hex;

TEST(Frame, BuildersLayOutBothForms) {
  // Length 6 counts what follows it: 00, the two command bytes, 01 00 and aa. The long form has
  // two bytes more than the short one, and the last argument sets them to 01 00.
  EXPECT_EQ(longFrame(Cmd::ServerList, bytes("aa"), true), bytes("ff 0600 00 65 04 01 00 aa"));
  EXPECT_EQ(shortFrame(Cmd::PingAnswer), bytes("ff 0300 00 16 06"));
  EXPECT_EQ(gameMessageFrame(2, GameMsg::JiaBei, bytes("04")), bytes("ff 0500 00 03 02 6f 04"));
}

TEST(Frame, BuildersRefuseWhatDoesNotFit) {
  // 4091 bytes of body, four of command and flag and the leading 00 make 4096, the largest length;
  // mark and length bring the frame to 4099.
  EXPECT_EQ(longFrame(Cmd::MsgBox, Bytes(4091))->size(), 4099u);
  EXPECT_FALSE(longFrame(Cmd::MsgBox, Bytes(4092)));
  // With a main command alone, the body follows two bytes, so 4094 is the most that fits.
  EXPECT_FALSE(shortFrame(Main::Chat, Bytes(4095)));
  // Game commands have a lower limit of their own, far below what a frame could hold.
  EXPECT_TRUE(gameCommandFrame(GameCmd::OutCard, Bytes(1024)));
  EXPECT_FALSE(gameCommandFrame(GameCmd::OutCard, Bytes(1025)));
}

TEST(Frame, ParsingGivesTheTrueBodyOrNothing) {
  const Bytes game = bytes("ff 0600 00 03 01 71 aa bb");
  const auto message = parseGameMessage(parseFrame(game)->payload);
  EXPECT_EQ(message->chair, 1);
  EXPECT_EQ(message->id, GameMsg::Config);
  EXPECT_EQ(hex(message->data), "aa bb ");
  EXPECT_FALSE(parseGameMessage(bytes("01")));

  // The two commands whose form goes against their number.
  EXPECT_EQ(parseFrame(*longFrame(Cmd::Ready))->command(), Cmd::Ready);
  EXPECT_EQ(parseFrame(bytes("ff 0600 00 81 1c000f00"))->payload.size(), 4u);

  // In turn: nothing at all, length zero, a main command without its second byte, a long form with
  // one of its two extra bytes missing, and a length of 9 with 3 bytes behind it.
  for (const char* frame : {"", "ff 0000", "ff 0200 00 16", "ff 0400 00 64 33 00", "ff 0900 00 16 06"})
    EXPECT_FALSE(parseFrame(bytes(frame))) << frame;
}

TEST(FrameCutter, FindsTheSameFramesWhereverTheStreamIsSplit) {
  // The first body consists of marks, which must not be taken for new frames. The others have the
  // smallest and the largest length, 0 and 0x1000 = 4096.
  const std::vector<Bytes> frames = {bytes("ff 0300 ff ff ff"), bytes("ff 0000"), bytes("ff 0010 ff*4096")};
  Writer writer;
  for (const Bytes& frame : frames) writer.append(frame);
  const Bytes stream = writer.finish();

  // Splits at 0 and at the end are included, so the cutter also gets an empty part.
  for (size_t split = 0; split <= stream.size(); ++split) {
    FrameCutter cutter;
    std::vector<Bytes> found;
    for (const ByteSpan part : {ByteSpan(stream).first(split), ByteSpan(stream).subspan(split)}) {
      cutter.append(part);
      while (auto frame = cutter.next()) found.push_back(*frame);
    }
    ASSERT_TRUE(found == frames && !cutter.broken()) << split;
  }
}

TEST(FrameCutter, AWrongMarkOrLengthBreaksTheStreamForGood) {
  // 0x1001 is 4097, one above the limit, and is refused from the length alone, before a body
  // arrives. The good frame in front must still come out.
  for (const char* bad : {"fe", "ff 0110"}) {
    FrameCutter cutter;
    cutter.append(bytes(std::string("ff 0100 00 ") + bad));
    EXPECT_TRUE(cutter.next());
    EXPECT_FALSE(cutter.next());
    // A correct frame after the break is not cut either: the cutter does not look for a new start.
    cutter.append(bytes("ff 0100 00"));
    EXPECT_FALSE(cutter.next());
    EXPECT_TRUE(cutter.broken());
  }
}

Bytes enciphered(CEncrypt& cipher, Bytes frame) {
  EXPECT_TRUE(cipher.EncryptData(frame));
  return frame;
}

// The example of docs/protocol.md, which was worked out apart from this code.
TEST(Cipher, MatchesTheDocumentedExample) {
  CEncrypt client(1), server;
  Bytes first = enciphered(client, *longFrame(Cmd::TopRanks, bytes("07000000")));
  // The frame grows from length 9 to 13, because the first one from the client carries four bytes
  // of key. The second keeps its length of 3.
  EXPECT_EQ(hex(first), "ff 0d 00 00 f9 bd 35 5a d6 b9 e4 6c 60 b6 a1 61 ");
  EXPECT_EQ(hex(enciphered(client, *gameCommandFrame(GameCmd::Pass))), "ff 03 00 82 76 6b ");

  ASSERT_TRUE(server.DecryptData(first));
  // The byte after the length, 00 in a built frame, is not restored by deciphering, hence f1 here.
  EXPECT_EQ(first, bytes("ff 0900 f1 98 70 0000 07000000"));
  EXPECT_EQ(hex(enciphered(server, *shortFrame(Cmd::PingAnswer))), "ff 03 00 6c 0b 6b ");
}

TEST(Cipher, CarriesEveryLengthOfFillInBothDirections) {
  CEncrypt client(7), server;
  // Starts with 3 because the first frame must have room for the key. Sizes 0 to 5 then go through
  // each remainder of a division by four, and 4094 fills a frame.
  for (const size_t size : {3, 0, 1, 2, 3, 4, 5, 300, 4094}) {
    // The client goes first: the server can answer only after it has taken the key from the
    // client's frame.
    for (const auto& [from, to] : {std::pair(&client, &server), std::pair(&server, &client)}) {
      const Bytes plain = *shortFrame(Main::Chat, Bytes(size, std::byte{0xA5}));
      Bytes frame = enciphered(*from, plain);
      ASSERT_TRUE(to->DecryptData(frame)) << size;
      frame[3] = {};
      EXPECT_EQ(frame, plain);
    }
  }
}

TEST(Cipher, RefusesGarbledAndImpossibleFrames) {
  CEncrypt client(7);
  Bytes tooShortForAKey = *gameCommandFrame(GameCmd::Pass);
  // Its length is 4093, which fits by itself, but four bytes of key would make 4097.
  Bytes tooLongForAKey = *longFrame(Cmd::MsgBox, Bytes(4088));
  EXPECT_FALSE(client.EncryptData(tooShortForAKey));
  EXPECT_FALSE(client.EncryptData(tooLongForAKey));

  // The two refusals must leave the client usable, as this is still its first frame.
  Bytes garbled = enciphered(client, *longFrame(Cmd::Sit, Bytes(6)));
  garbled.back() ^= std::byte{1};
  // Each frame meets a new cipher, as the first of a connection would: one changed bit, a body of
  // zeros, a length of 4097 and a wrong mark.
  for (Bytes frame : {garbled, bytes("ff 0800 00*8"), bytes("ff 0110 00*4097"), bytes("0c 00*12")})
    EXPECT_FALSE(CEncrypt().DecryptData(frame));
}

}  // namespace
}  // namespace landlord::wire
