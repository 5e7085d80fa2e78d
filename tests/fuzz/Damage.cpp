#include "tests/fuzz/Damage.h"

#include "rules/Card.h"
#include "wire/Frame.h"

namespace landlord::fuzz {

wire::ByteSpan someBytes(wire::Reader& input, size_t most) {
  const size_t count = below(input, most + 1);
  return input.take(std::min(count, input.remaining()));
}

wire::Cards someCards(wire::Reader& input) {
  constexpr size_t kMostHeld = 20, kValues = 16, kColors = 6;
  enum Kind { kAnyBytes, kOneRepeated, kKinds = 8 };
  switch (below(input, kKinds)) {
    case kAnyBytes: return wire::readAll<wire::Card>(someBytes(input, 2 * kMostHeld));
    case kOneRepeated: {
      const auto count = input.get<uint8_t>();
      return wire::Cards(count, input.get<wire::Card>());
    }
    default: break;
  }
  wire::Cards cards;
  for (const std::byte byte : someBytes(input, kMostHeld)) {
    const auto number = std::to_integer<size_t>(byte);
    cards.push_back(
        {static_cast<uint8_t>(number % kValues), static_cast<uint8_t>(number / kValues % kColors)});
  }
  return cards;
}

wire::Bytes damaged(const wire::Bytes& frame, wire::Reader& input) {
  constexpr size_t kMostPatches = 3, kLongestPatch = 12;
  enum Resizing { kCut, kLengthen, kResizings = 8 };

  // From the main command on.
  wire::Bytes content(frame.begin() + wire::kFrameHeadSize + 1, frame.end());
  switch (below(input, kResizings)) {
    case kCut: content.resize(1 + input.get<uint16_t>() % content.size()); break;
    case kLengthen: {
      const size_t size = std::max<size_t>(content.size(), input.get<uint16_t>() % wire::kMaxPayload);
      content.resize(size, input.get<std::byte>());
      break;
    }
    default: break;
  }
  for (size_t patches = below(input, kMostPatches + 1); patches > 0; --patches) {
    const auto target = std::span(content).subspan(below(input, content.size()));
    const wire::ByteSpan patch = someBytes(input, std::min(kLongestPatch, target.size()));
    std::ranges::copy(patch, target.begin());
  }
  return *wire::shortFrame(static_cast<wire::Main>(content[0]), std::span(content).subspan(1));
}

}  // namespace landlord::fuzz
