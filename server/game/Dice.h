// The server's randomness. The same seed gives the same numbers with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace landlord::server {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _engine(seed) {}

  /// From `low` to `high`, both included.
  int between(int low, int high) { return low + static_cast<int>(_engine() % (high - low + 1)); }

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
      std::swap(items[last], items[between(0, last)]);
  }

 private:
  std::mt19937_64 _engine;
};

}  // namespace landlord::server
