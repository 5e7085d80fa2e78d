#include "wire/Encrypt.h"

#include "wire/Frame.h"

namespace landlord::wire {
namespace {

// Both ends must agree on these; docs/protocol.md repeats them.
constexpr uint8_t kCounterStep = 3;
constexpr uint32_t kRollMultiplier = 0x0003A8F5;
constexpr uint32_t kRollAddend = 0x0027C1B3;
constexpr uint32_t kRollMask = 0x6C9E35D2;
/// Stands until the first frame, either way, brings the link's own key.
constexpr uint32_t kInitialKey = 0x35F96CB9;

using ByteMap = std::array<uint8_t, 256>;

constexpr ByteMap kSendMap = [] {
  ByteMap map{};
  for (size_t x = 0; x < map.size(); ++x) map[x] = std::rotl(static_cast<uint8_t>(x * 167 + 61), 3) ^ 0x5A;
  return map;
}();

constexpr ByteMap kRecvMap = [] {
  ByteMap map{};
  for (size_t x = 0; x < map.size(); ++x) map[kSendMap[x]] = static_cast<uint8_t>(x);
  return map;
}();

constexpr std::array<ptrdiff_t, 4> kKeyPlaces = {4, 6, 9, 11};
constexpr size_t kShortestKeyedFrame = kKeyPlaces.back() + 1;

uint32_t roll(uint32_t word) {
  return (uint32_t{CEncrypt_SeedRandMap(word >> 16)} << 16 | CEncrypt_SeedRandMap(word & 0xFFFF)) ^ kRollMask;
}

enum class Way { Encipher, Decipher };

/// Gives the key after the last word. The key always rolls from the enciphered word, and a short last word
/// counts as filled with plain zeros.
uint32_t xorWords(std::span<std::byte> body, uint32_t key, Way way) {
  for (size_t at = 0; at < body.size(); at += sizeof key) {
    const size_t size = std::min(sizeof key, body.size() - at);
    uint32_t word = way == Way::Encipher ? 0 : key;
    std::memcpy(&word, &body[at], size);
    const uint32_t changed = word ^ key;
    std::memcpy(&body[at], &changed, size);
    key = roll(way == Way::Encipher ? changed : word);
  }
  return key;
}

uint8_t sum(ByteSpan bytes) {
  uint8_t total = 0;
  for (const std::byte byte : bytes) total += static_cast<uint8_t>(byte);
  return total;
}

void updateLength(Bytes& frame) {
  const auto length = static_cast<uint16_t>(frame.size() - kFrameHeadSize);
  std::memcpy(&frame[1], &length, sizeof length);
}

void weaveKey(Bytes& frame, uint32_t key) {
  for (const ptrdiff_t place : kKeyPlaces) {
    frame.insert(frame.begin() + place, static_cast<std::byte>(key));
    key >>= 8;
  }
  updateLength(frame);
}

}  // namespace

void CEncrypt_init(tagEncrypt& state) {
  state = {.SendMap = kSendMap, .RecvMap = kRecvMap, .SendXorKey = kInitialKey, .RecvXorKey = kInitialKey};
}

uint8_t CEncrypt_MapSendByte(tagEncrypt& state, uint8_t plain) {
  const uint8_t enciphered = state.SendMap[static_cast<uint8_t>(state.SendCount + plain)];
  state.SendCount += kCounterStep;
  return enciphered;
}

uint8_t CEncrypt_MapRecvByte(tagEncrypt& state, uint8_t enciphered) {
  const auto plain = static_cast<uint8_t>(state.RecvMap[enciphered] - state.RecvCount);
  state.RecvCount += kCounterStep;
  return plain;
}

uint16_t CEncrypt_SeedRandMap(uint16_t half) {
  return static_cast<uint16_t>((half * kRollMultiplier + kRollAddend) >> 16);
}

void CEncrypt_createSendXorKey(tagEncrypt& state, uint32_t random) {
  state.SendXorKey = state.RecvXorKey = roll(random);
}

bool CEncrypt_EncryptData(tagEncrypt& state, Bytes& frame, bool first, uint32_t random) {
  if (!isWholeFrame(frame) || frame.size() == kFrameHeadSize) return false;
  if (first && (frame.size() + kKeyPlaces.size() < kShortestKeyedFrame ||
                frameLength(frame) + kKeyPlaces.size() > kMaxFrameLength))
    return false;

  const auto body = std::span(frame).subspan(kFrameHeadSize);
  body[0] = static_cast<std::byte>(-sum(body.subspan(1)));
  for (std::byte& byte : body) byte = std::byte{CEncrypt_MapSendByte(state, static_cast<uint8_t>(byte))};
  if (first) CEncrypt_createSendXorKey(state, random);
  const uint32_t key = state.SendXorKey;
  state.SendXorKey = xorWords(body, key, Way::Encipher);
  if (first) weaveKey(frame, key);
  return true;
}

bool CEncrypt_DecryptData(tagEncrypt& state, Bytes& frame, bool first) {
  if (!isWholeFrame(frame)) return false;
  return (!first || CEncrypt_ExtractXorKey(state, frame)) && CEncrypt_Decrypt(state, frame);
}

bool CEncrypt_ExtractXorKey(tagEncrypt& state, Bytes& frame) {
  if (frame.size() < kShortestKeyedFrame) return false;
  uint32_t key = 0;
  for (auto place = kKeyPlaces.rbegin(); place != kKeyPlaces.rend(); ++place) {
    key = key << 8 | static_cast<uint8_t>(frame[*place]);
    frame.erase(frame.begin() + *place);
  }
  updateLength(frame);
  state.SendXorKey = state.RecvXorKey = key;
  return true;
}

bool CEncrypt_Decrypt(tagEncrypt& state, Bytes& frame) {
  if (!isWholeFrame(frame)) return false;
  const auto body = std::span(frame).subspan(kFrameHeadSize);
  state.RecvXorKey = xorWords(body, state.RecvXorKey, Way::Decipher);
  for (std::byte& byte : body) byte = std::byte{CEncrypt_MapRecvByte(state, static_cast<uint8_t>(byte))};
  return sum(body) == 0;
}

}  // namespace landlord::wire
