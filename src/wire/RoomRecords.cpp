/*
 * Packs the room link's records of varying length into bytes and reads them back. A user's record
 * is a fixed head, then two texts and a score block whose lengths the head gives, then typed
 * descriptors up to the end; one table of descriptor types serves both directions. The encoders
 * cut what is too long for its length field, while the decoders refuse a record whose lengths do
 * not fit its bytes. Texts stay GBK here, and nothing is kept between calls.
 */
#include "wire/RoomRecords.h"

namespace landlord::wire {
namespace {

constexpr size_t kMaxName = 31;
constexpr size_t kMaxScoreBlock = 63;

struct [[gnu::packed]] UserComeHead {
  uint16_t wSize = 0;  ///< of head and tail
  int32_t dwUserDBID = 0;
  uint16_t wUserIndex = 0;
  uint16_t unused1 = 0;
  uint16_t wFaceID = 0;
  uint16_t unused2 = 0;
  uint16_t wTable = 0;
  uint8_t unused3[8] = {};
  uint8_t cbChair = 0;
  uint8_t cbStatus = 0;
  uint8_t cbUserFlag = 0;
  uint8_t unused4 = 0;
  uint8_t cbNameLength = 0;
  uint8_t cbSecondTextLength = 0;
  uint8_t cbExtraLength = 0;  ///< counted in the size, but its bytes are read as descriptors
  uint8_t cbScoreLength = 0;
};
// Packing puts `dwUserDBID` at offset 2, right behind `wSize`. Natural alignment would move it to
// 4 and shift all that follows.
static_assert(sizeof(UserComeHead) == 32);

struct Descriptor {
  uint8_t type;
  size_t maxBytes;
  std::string UserCome::*text;
};

// The length byte counts these two as well: a city of 6 bytes travels as 28, 8 and then the text.
constexpr size_t kDescriptorHeadSize = 2;
constexpr Descriptor kDescriptors[] = {
    {4, 127, &UserCome::nickname},
    {6, 31, &UserCome::descriptor6},
    {27, 15, &UserCome::province},
    {28, 15, &UserCome::city},
};

/// Unknown and over-long descriptors are skipped; a broken one spoils the record.
bool readDescriptors(Reader& tail, UserCome& user) {
  while (tail.remaining() > 0) {
    // Two bytes at the very end would be a descriptor without data, which spoils the record.
    // `encode` leaves empty texts out and so never writes one.
    if (tail.remaining() <= kDescriptorHeadSize) return false;
    const auto type = tail.get<uint8_t>();
    const size_t length = tail.get<uint8_t>();
    // Without this, the subtraction below would wrap round to a huge size.
    if (length < kDescriptorHeadSize) return false;
    const ByteSpan data = tail.take(length - kDescriptorHeadSize);
    // If a type comes twice, the later text replaces the earlier one.
    for (const Descriptor& known : kDescriptors)
      if (known.type == type && data.size() <= known.maxBytes) user.*known.text = textIn(data);
  }
  // A length that reaches past the tail shows here, as a failed read.
  return tail.ok();
}

/// A chat record up to its data, which is the channel prefix and then the text.
struct [[gnu::packed]] HtmlChat {
  uint32_t unused = 0;
  uint32_t dwSpeakerIndex = 0;
  int32_t dwListenerIndex = -1;
  uint32_t dwTextOffset = 0;  ///< counted from the start of the data
};
static_assert(sizeof(HtmlChat) == 16);

/// A count and as many channel numbers; the client names none.
/// The chat's channel prefix: a count of 32-bit values, and the values. The client sends none.
struct [[gnu::packed]] CHANNEL_IDENTITY {
  uint32_t dwCount = 0;

  /// The bytes that it takes in a chat record.
  uint32_t GetLength() const { return (dwCount + 1) * sizeof(uint32_t); }
};

}  // namespace

Bytes encode(const UserCome& user) {
  const std::string_view name = cutGbk(user.name, kMaxName);
  const std::string_view secondText = cutGbk(user.secondText, kMaxName);
  const ByteSpan scoreBlock =
      ByteSpan(user.scoreBlock).first(std::min(user.scoreBlock.size(), kMaxScoreBlock));

  // The tail is built before the head because `wSize` needs its size. At the limits it takes 31 +
  // 31 + 63 + 129 + 33 + 17 + 17 = 321 bytes, 353 with the head.
  Writer tail;
  tail.append(bytesOfText(name)).append(bytesOfText(secondText)).append(scoreBlock);
  for (const Descriptor& descriptor : kDescriptors) {
    const std::string_view text = cutGbk(user.*descriptor.text, descriptor.maxBytes);
    if (text.empty()) continue;
    tail.put(descriptor.type).put(static_cast<uint8_t>(kDescriptorHeadSize + text.size()));
    tail.append(bytesOfText(text));
  }

  const UserComeHead head{.wSize = static_cast<uint16_t>(sizeof(UserComeHead) + tail.size()),
                          .dwUserDBID = user.dwUserDBID,
                          .wUserIndex = user.wUserIndex,
                          .wFaceID = user.wFaceID,
                          .wTable = user.wTable,
                          .cbChair = user.cbChair,
                          .cbStatus = user.cbStatus,
                          .cbUserFlag = user.cbUserFlag,
                          .cbNameLength = static_cast<uint8_t>(name.size()),
                          .cbSecondTextLength = static_cast<uint8_t>(secondText.size()),
                          .cbScoreLength = static_cast<uint8_t>(scoreBlock.size())};
  return Writer().put(head).append(tail.finish()).finish();
}

std::optional<UserCome> decodeUserCome(ByteSpan payload) {
  const auto head = read<UserComeHead>(payload);
  if (!head) return std::nullopt;
  const size_t leastSize = sizeof(UserComeHead) + head->cbNameLength + head->cbSecondTextLength +
                           head->cbExtraLength + head->cbScoreLength;
  // Both bounds are needed before the payload is sliced below: `wSize` may not pass its end, nor
  // be smaller than the head and the lengths it announces. Bytes behind `wSize` are ignored.
  if (head->wSize > payload.size() || head->wSize < leastSize) return std::nullopt;
  // Too long a field refuses the whole record here, where `encode` would cut it.
  if (head->cbNameLength > kMaxName || head->cbSecondTextLength > kMaxName ||
      head->cbScoreLength > kMaxScoreBlock)
    return std::nullopt;

  Reader tail(payload.first(head->wSize).subspan(sizeof(UserComeHead)));
  UserCome user{.dwUserDBID = head->dwUserDBID,
                .wUserIndex = head->wUserIndex,
                .wFaceID = head->wFaceID,
                .wTable = head->wTable,
                .cbChair = head->cbChair,
                .cbStatus = head->cbStatus,
                .cbUserFlag = head->cbUserFlag};
  user.name = textIn(tail.take(head->cbNameLength));
  user.secondText = textIn(tail.take(head->cbSecondTextLength));
  user.scoreBlock = tail.getAll<std::byte>(head->cbScoreLength);
  if (!readDescriptors(tail, user)) return std::nullopt;
  return user;
}

Bytes encode(const CMD_GR_BroadCast_UserScore& score) {
  // The count travels in one byte, so an uncut block of 256 bytes would announce 0.
  const auto size = static_cast<uint8_t>(std::min<size_t>(score.scoreBlock.size(), UINT8_MAX));
  return Writer().put(score.dwUserDBID).put(size).append(ByteSpan(score.scoreBlock).first(size)).finish();
}

std::optional<CMD_GR_BroadCast_UserScore> decodeUserScore(ByteSpan payload) {
  Reader reader(payload);
  // The order of the reads rests on the braces, which evaluate from left to right: the id, then
  // the count, then that many bytes.
  CMD_GR_BroadCast_UserScore score{reader.get<int32_t>(), reader.getAll<std::byte>(reader.get<uint8_t>())};
  if (!reader.ok() || reader.remaining() > 0) return std::nullopt;
  return score;
}

Bytes encode(const Chat& chat) {
  // The empty prefix is a single zero count, so the offset is (0 + 1) * 4 = 4. The longest record
  // has 16 + 4 + 1004 = 1024 bytes.
  return Writer()
      .put(HtmlChat{.dwSpeakerIndex = chat.wSpeakerIndex, .dwTextOffset = CHANNEL_IDENTITY{}.GetLength()})
      .put(CHANNEL_IDENTITY{})
      .append(bytesOfText(cutGbk(chat.text, Chat::kMaxText)))
      .finish();
}

std::optional<Chat> decodeChat(ByteSpan payload) {
  Reader reader(payload);
  const auto head = reader.get<HtmlChat>();
  // Skips the prefix by the offset alone, without reading its count. An offset past the end fails
  // the reader, as a short head does.
  reader.take(head.dwTextOffset);
  if (!reader.ok()) return std::nullopt;
  // Only the low 16 bits of the speaker are kept, so 0xFFFFFFFF becomes 0xFFFF, which is
  // `Chat::kOwnPlayer`.
  return Chat{static_cast<uint16_t>(head.dwSpeakerIndex),
              std::string(textIn(reader.take(reader.remaining())))};
}

}  // namespace landlord::wire
