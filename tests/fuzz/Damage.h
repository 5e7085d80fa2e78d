// What the fuzzers make of their input. Random bytes alone would hardly ever get past the checksum and the
// length checks, so the input says which sound frame to send and how to damage it.
#pragma once

#include <cstdlib>
#include <iterator>

#include "wire/Bytes.h"
#include "wire/GameRecords.h"

namespace landlord::fuzz {

/// A broken promise is a finding.
inline void require(bool holds) {
  if (!holds) std::abort();
}

inline size_t below(wire::Reader& input, size_t limit) {
  return input.get<uint8_t>() % limit;
}

template <class Choices>
auto& pick(wire::Reader& input, Choices& choices) {
  return choices[below(input, std::size(choices))];
}

/// Up to `most` bytes, behind their count.
wire::ByteSpan someBytes(wire::Reader& input, size_t most);

/// Mostly an extreme one.
int32_t someNumber(wire::Reader& input);

/// Mostly cards that exist, and mostly as many as a hand may hold.
wire::Cards someCards(wire::Reader& input);

/// Cut short, lengthened, flooded or overwritten in a few places, and still one whole frame.
wire::Bytes damaged(const wire::Bytes& frame, wire::Reader& input);

}  // namespace landlord::fuzz
