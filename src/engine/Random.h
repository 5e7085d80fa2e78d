// The game's one pseudo-random generator. Unless seeded it starts from the system's entropy.
// Not for secrets. Safe on any thread.
#pragma once

#include <cstdint>

namespace landlord::Random {

void seed(uint64_t value);

uint32_t next();

/// A number from `low` to `high`, both included.
int between(int low, int high);

}  // namespace landlord::Random
