// The fixture of the runs that go on for long. Each is cut into shards, whose number is their seed, so a
// failure repeats with `ctest -R` and the shard's name. LANDLORD_TRACE logs each step on the way.
#pragma once

#include <cstdlib>
#include <random>

#include "core/NetUser.h"
#include "engine/Log.h"
#include "tests/flows/Flow.h"
#include "tests/support/LongForm.h"
#include "tools/drive/TablePlayer.h"

namespace landlord {

/// The test's own chance, which leaves the game's generator alone.
class Dice {
 public:
  explicit Dice(unsigned seed) : _engine(seed) {}

  int below(int limit) { return static_cast<int>(_engine() % static_cast<unsigned>(limit)); }
  bool oneIn(int times) { return below(times) == 0; }
  template <class Choices>
  const auto& pick(const Choices& choices) {
    return *std::next(std::begin(choices), below(static_cast<int>(std::size(choices))));
  }

 private:
  std::mt19937 _engine;
};

class Soak : public Flow, public testing::WithParamInterface<int> {
 protected:
  Soak() {
    options.seed = seed();
    Log::setLevel(std::getenv("LANDLORD_TRACE") ? Log::Level::Debug : Log::Level::Warning);
  }

  /// LANDLORD_SEED moves every shard to new ground.
  static unsigned seed() {
    const char* offset = std::getenv("LANDLORD_SEED");
    return static_cast<unsigned>(GetParam() + (offset ? std::atoi(offset) : 0));
  }

  static int sized(int brief, int full) { return isLongForm() ? full : brief; }

  server::PlayerTruth truth() { return driver->server().player().value(); }
  static NetUser& me() { return *NetUser::getMyNetUser(); }

  Dice dice{seed()};
};

}  // namespace landlord
