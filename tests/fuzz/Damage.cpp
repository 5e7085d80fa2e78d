/*
 * Turns the bytes of a fuzzer's input into values, card lists and damaged frames, and mutates the
 * inputs themselves. The functions that take a Reader draw from it one after another, so the order
 * of the reads decides what each input byte means. The mutator works on the plain buffer instead,
 * before an input is run.
 */
#include "tests/fuzz/Damage.h"

#include <random>

#include "wire/Frame.h"

namespace landlord::fuzz {

wire::ByteSpan someBytes(wire::Reader& input, size_t most) {
  const size_t count = below(input, most + 1);
  // The count may promise more than the input still holds, so it is capped.
  return input.take(std::min(count, input.remaining()));
}

int32_t someNumber(wire::Reader& input) {
  // The four bytes are read even when one of the four extremes is then picked.
  const int32_t numbers[] = {INT32_MIN, INT32_MAX, -1, 0, input.get<int32_t>()};
  return pick(input, numbers);
}

wire::Cards someCards(wire::Reader& input) {
  constexpr size_t kMostHeld = 20, kValues = 16, kColors = 6;
  enum Kind { kAnyBytes, kOneRepeated, kKinds = 8 };
  // Six of the eight kinds fall to the default and give cards that exist.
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
    // Byte 53 gives value 5 and color 3; the second remainder folds 6 to 15 back into the six
    // colors.
    const auto number = std::to_integer<size_t>(byte);
    cards.push_back(
        {static_cast<uint8_t>(number % kValues), static_cast<uint8_t>(number / kValues % kColors)});
  }
  return cards;
}

wire::Bytes damaged(const wire::Bytes& frame, wire::Reader& input) {
  constexpr size_t kMostPatches = 3, kLongestPatch = 12;
  enum Change { kCut, kLengthen, kFlood, kChanges = 6 };

  // From the main command on.
  wire::Bytes content(frame.begin() + wire::kFrameHeadSize + 1, frame.end());
  switch (below(input, kChanges)) {
    // At least the main command stays, since the rebuilding below reads content[0].
    case kCut: content.resize(1 + input.get<uint16_t>() % content.size()); break;
    case kLengthen: {
      const size_t size = std::max<size_t>(content.size(), input.get<uint16_t>() % wire::kMaxPayload);
      content.resize(size, input.get<std::byte>());
      break;
    }
    case kFlood: {
      constexpr std::byte kExtremes[] = {std::byte{0x00}, std::byte{0x7F}, std::byte{0x80}, std::byte{0xFF}};
      const auto target = std::span(content).subspan(below(input, content.size()));
      std::ranges::fill(target, pick(input, kExtremes));
      break;
    }
    default: break;
  }
  for (size_t patches = below(input, kMostPatches + 1); patches > 0; --patches) {
    // The patch is no longer than the room behind its start, so it overwrites without lengthening.
    const auto target = std::span(content).subspan(below(input, content.size()));
    const wire::ByteSpan patch = someBytes(input, std::min(kLongestPatch, target.size()));
    std::ranges::copy(patch, target.begin());
  }
  // The head is built anew for the changed content, whose main command may have changed too.
  return *wire::shortFrame(static_cast<wire::Main>(content[0]), std::span(content).subspan(1));
}

}  // namespace landlord::fuzz

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t largest);

/// The library's own mutations lengthen an input mostly by repeating it, which gives few different moves.
/// So every other one replaces the input's end by fresh bytes.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t largest, unsigned seed) {
  constexpr size_t kMostFreshBytes = 128;
  std::mt19937 chance(seed);
  if (chance() % 2) return LLVMFuzzerMutate(data, size, largest);
  // With size 10 and room to spare, 0 to 10 bytes stay and 1 to 128 fresh ones follow.
  const size_t kept = chance() % (std::min(size, largest) + 1);
  const size_t end = std::min(largest, kept + 1 + chance() % kMostFreshBytes);
  std::generate(data + kept, data + end, [&] { return static_cast<uint8_t>(chance()); });
  return end;
}
