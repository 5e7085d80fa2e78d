// The fixture of the tests that play the whole program.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/Assets.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

namespace landlord {

class Flow : public testing::Test {
 protected:
  Flow() {
    options.dataDir = folder.path() / "data";
    options.seed = 1;
  }

  /// Launches the game with `options` and, if one is given, a host profile in JSON.
  Driver& launch(const std::string& profile = {}) {
    if (!profile.empty()) {
      options.hostProfile = folder.path() / "profile.json";
      std::ofstream(options.hostProfile) << profile;
    }
    std::string error;
    driver = Driver::start(options, error);
    if (!driver) {
      ADD_FAILURE() << error;
      std::exit(1);
    }
    return *driver;
  }

  void TearDown() override { EXPECT_THAT(Assets::missing(), testing::IsEmpty()); }

  TempDir folder;
  Options options;
  std::unique_ptr<Driver> driver;
};

}  // namespace landlord
