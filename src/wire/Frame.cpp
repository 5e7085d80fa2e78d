#include "wire/Frame.h"

namespace landlord::wire {
namespace {

constexpr size_t kInfoOffset = 4;
constexpr size_t kShortPayloadOffset = 5;
constexpr size_t kLongPayloadOffset = 8;

std::optional<Bytes> buildFrame(Main main, std::initializer_list<uint8_t> header, ByteSpan payload) {
  const size_t length = 2 + header.size() + payload.size();
  if (length > kMaxFrameLength) return std::nullopt;
  Writer frame;
  frame.put(kFrameMark).put(static_cast<uint16_t>(length)).put(uint8_t{0}).put(main);
  return frame.append(std::as_bytes(std::span(header))).append(payload).finish();
}

bool isLongForm(Main main) {
  return main >= Main::Logon && main != Main::SeatingPrelude;
}

}  // namespace

std::optional<Bytes> longFrame(Cmd command, ByteSpan payload, bool moreFollows) {
  return buildFrame(mainOf(command), {subOf(command), moreFollows, 0}, payload);
}

std::optional<Bytes> shortFrame(Main main, ByteSpan payload) {
  return buildFrame(main, {}, payload);
}

std::optional<Bytes> shortFrame(Cmd command, ByteSpan body) {
  return buildFrame(mainOf(command), {subOf(command)}, body);
}

std::optional<Bytes> gameCommandFrame(GameCmd command, ByteSpan data) {
  if (data.size() > kMaxGameCommandData) return std::nullopt;
  return buildFrame(Main::Game, {static_cast<uint8_t>(command)}, data);
}

std::optional<Bytes> gameMessageFrame(uint8_t chair, GameMsg message, ByteSpan data) {
  return buildFrame(Main::Game, {chair, static_cast<uint8_t>(message)}, data);
}

size_t frameLength(ByteSpan frame) {
  return read<uint16_t>(frame.subspan(1)).value_or(0);
}

bool isWholeFrame(ByteSpan frame) {
  return frame.size() >= kFrameHeadSize && frame[0] == kFrameMark && frameLength(frame) <= kMaxFrameLength &&
         frame.size() == kFrameHeadSize + frameLength(frame);
}

std::optional<Message> parseFrame(ByteSpan frame) {
  if (!isWholeFrame(frame) || frame.size() <= kShortPayloadOffset) return std::nullopt;
  Reader header(frame.subspan(kInfoOffset));
  const CMD_Info info{header.get<Main>(), header.get<uint8_t>(), header.get<uint8_t>(),
                      header.get<uint8_t>()};
  if (!isLongForm(info.main))
    return Message{info, frame.subspan(kShortPayloadOffset), frame.subspan(kShortPayloadOffset + 1)};
  if (!header.ok()) return std::nullopt;
  return Message{info, frame.subspan(kLongPayloadOffset), frame.subspan(kLongPayloadOffset)};
}

std::optional<GameMessage> parseGameMessage(ByteSpan payload) {
  Reader reader(payload);
  const GameMessage message{reader.get<uint8_t>(), reader.get<GameMsg>(), reader.take(reader.remaining())};
  return reader.ok() ? std::optional(message) : std::nullopt;
}

void FrameCutter::append(ByteSpan received) {
  if (_broken) return;
  _held.erase(_held.begin(), _held.begin() + static_cast<ptrdiff_t>(_cut));
  _cut = 0;
  _held.insert(_held.end(), received.begin(), received.end());
}

std::optional<Bytes> FrameCutter::next() {
  const ByteSpan rest = ByteSpan(_held).subspan(_cut);
  if (rest.empty()) return std::nullopt;
  _broken = rest[0] != kFrameMark || frameLength(rest) > kMaxFrameLength;
  const size_t size = kFrameHeadSize + frameLength(rest);
  if (_broken || rest.size() < size) return std::nullopt;
  _cut += size;
  return Bytes(rest.begin(), rest.begin() + static_cast<ptrdiff_t>(size));
}

}  // namespace landlord::wire
