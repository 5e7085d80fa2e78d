// Frames: building them, cutting them out of a byte stream and taking them apart. All of it in the clear;
// wire/Encrypt.h fills in the checksum and enciphers.
//
//   long form    FF  N N  checksum  main  sub  more  0  payload...
//   short form   FF  N N  checksum  main  payload...      (the first payload byte serves as the sub command)
//
// N counts the bytes after itself and is at most 4096.
#pragma once

#include "wire/Bytes.h"
#include "wire/Commands.h"

namespace landlord {

/// Frame bytes 4 to 7; those beyond the end of a short frame are 0.
struct CMD_Info {
  wire::Main main{};
  uint8_t sub = 0;
  uint8_t more = 0;  ///< long form: not 0 on every part of a list but the last
  uint8_t spare = 0;
};

namespace wire {

inline constexpr std::byte kFrameMark{0xFF};
inline constexpr size_t kFrameHeadSize = 3;  ///< the mark and N
inline constexpr size_t kMaxFrameLength = 4096;
inline constexpr size_t kMaxPayload = kMaxFrameLength - 5;  ///< of the long form
inline constexpr size_t kMaxGameCommandData = 1024;

// The builders give no frame for a payload that does not fit.

std::optional<Bytes> longFrame(Cmd command, ByteSpan payload = {}, bool moreFollows = false);
std::optional<Bytes> shortFrame(Main main, ByteSpan payload);
/// The sub command, then `body`.
std::optional<Bytes> shortFrame(Cmd command, ByteSpan body = {});
/// From the client.
std::optional<Bytes> gameCommandFrame(GameCmd command, ByteSpan data = {});
/// From the server. A snapshot's data comes from `encode(const Snapshot&)`.
std::optional<Bytes> gameMessageFrame(uint8_t chair, GameMsg message, ByteSpan data = {});

/// A frame taken apart. It points into the frame.
struct Message {
  CMD_Info info;
  ByteSpan payload;  ///< long form: from byte 8; short form: from byte 5, the sub command included
  ByteSpan body;     ///< long form: the payload; short form: the payload after the sub command

  Cmd command() const { return static_cast<Cmd>(commandId(info.main, info.sub)); }
};

/// None when `frame` is not one whole frame or is too short for its header.
std::optional<Message> parseFrame(ByteSpan frame);

/// What a server sends inside `Main::Game`. (From a client, `info.sub` is the GameCmd and `body` its data.)
struct GameMessage {
  uint8_t chair = 0;
  GameMsg id{};
  ByteSpan data;
};

std::optional<GameMessage> parseGameMessage(ByteSpan payload);

/// Cuts a byte stream into frames, enciphered or not, by their length.
class FrameCutter {
 public:
  void append(ByteSpan received);

  /// The next whole frame; none while its rest is still to come, or once the stream is broken.
  std::optional<Bytes> next();

  /// A wrong mark or a length above the limit was met. Framing is lost for good: close the link.
  bool broken() const { return _broken; }

 private:
  Bytes _held;
  size_t _cut = 0;  ///< how many of `_held` have been handed out
  bool _broken = false;
};

/// N of a frame whose head is there.
size_t frameLength(ByteSpan frame);

/// Whether `frame` has the mark, an N within the limit and exactly N bytes after it.
bool isWholeFrame(ByteSpan frame);

}  // namespace wire
}  // namespace landlord
