/*
 * Draws every number from one generator behind one mutex, so all callers share a sequence that
 * `seed` restarts.
 */
#include "engine/Random.h"

#include <mutex>
#include <random>

namespace landlord::Random {
namespace {

std::mutex mutex;
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void seed(uint64_t value) {
  const std::lock_guard lock(mutex);
  generator.seed(value);
}

uint32_t next() {
  const std::lock_guard lock(mutex);
  return static_cast<uint32_t>(generator());
}

int between(int low, int high) {
  const std::lock_guard lock(mutex);
  // `low` must not be greater than `high`.
  return std::uniform_int_distribution(low, high)(generator);
}

}  // namespace landlord::Random
