/*
 * Checks that settings survive a sudden end and a damaged file, and that audio copes without a
 * device and leaves signals alone. Where a signal ends the process, the test runs in a child
 * process, and the parent judges how it died or what it left on disk.
 */
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/engine/Stage.h"

namespace landlord {
namespace {

using ServicesTest = Stage;

TEST_F(ServicesTest, SettingsAreWrittenThroughAndABatchIsAllOrNothing) {
  // SIGKILL runs no destructor and closes nothing, so the first two values must already be stored.
  // The batch is still open at that moment, so its value must be lost.
  EXPECT_EXIT(
      {
        Settings::open(folder.path());
        Settings::setInt("beans", -7);
        Settings::setText("name'; --", "地主");
        const Settings::Batch batch;
        Settings::setBool("half", true);
        raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  ASSERT_TRUE(Settings::open(folder.path()));
  EXPECT_EQ(Settings::getInt("beans"), -7);
  EXPECT_EQ(Settings::getText("name'; --"), "地主");
  EXPECT_FALSE(Settings::getBool("half"));
  EXPECT_EQ(Settings::getInt("absent", 50), 50);
}

TEST_F(ServicesTest, DamagedSettingsAreSetAsideNeverOverwritten) {
  for (const std::string number : {"1", "2"}) {
    // Closed first, so that the damaged bytes replace a file no longer in use. The second round
    // must not overwrite the copy kept from the first.
    Settings::close();
    write("settings.db", std::string(5000, number[0]));
    ASSERT_TRUE(Settings::open(folder.path()));
  }
  EXPECT_EQ(Assets::read("settings.db.damaged-1"), std::string(5000, '1'));
  EXPECT_EQ(Assets::read("settings.db.damaged-2"), std::string(5000, '2'));
  // A path below a regular file cannot become a directory, so opening must report failure.
  EXPECT_FALSE(Settings::open(folder.path() / "settings.db" / "below-a-file"));
}

TEST_F(ServicesTest, SoundLeavesTheSignalsToTheHost) {
  write("click.ogg", "");
  // SDL can install its own handler for SIGTERM; the child dies of the signal only if none is in
  // place.
  EXPECT_EXIT(
      {
        Audio::playEffect("click.ogg");
        raise(SIGTERM);
      },
      testing::KilledBySignal(SIGTERM), "");
}

TEST_F(ServicesTest, WithoutASoundDeviceThereIsOneLogLine) {
  // Names a driver that does not exist, so opening the device fails on any machine.
  setenv("SDL_AUDIODRIVER", "none", 1);
  write("click.ogg", "");
  Log::setListener([&](std::string_view line) { events.emplace_back(line); });
  Audio::playMusic("click.ogg", true);
  Audio::playEffect("click.ogg");
  Audio::pauseAllEffects();
  // The listener refers to this test's members, so it must be removed before they are gone.
  Log::setListener(nullptr);
  EXPECT_THAT(events, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
}  // namespace landlord
