// The fixture of the flows that walk from the logo to the hall and the room list.
#pragma once

#include "core/NetUser.h"
#include "hall/LayerRoomNew.h"
#include "hall/SceneMenu.h"
#include "hall/SceneNetRoom.h"
#include "tests/flows/Flow.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {

class HallFlow : public Flow {
 protected:
  bool reaches(std::string_view screen) {
    return driver->waitUntil([&] { return driver->screen() == screen; }, 10);
  }

  /// Logged in, with whatever the hall shows first.
  Driver& toHall(const std::string& profile = {}) {
    launch(profile);
    EXPECT_TRUE(reaches("hall"));
    driver->wait(1);
    return *driver;
  }

  /// By way of the daily gift.
  Driver& toRoomList(const std::string& profile = {}) {
    toHall(profile);
    for (int press = 0; press < 2; ++press) {
      driver->key(Key::Enter);
      driver->wait(0.5);
    }
    EXPECT_EQ(driver->screen(), "rooms");
    return *driver;
  }

  void press(std::initializer_list<Key> keys) {
    for (const Key key : keys) driver->key(key);
  }

  SceneMenu& hall() { return *driver->find<SceneMenu>(); }
  SceneNetRoom& rooms() { return *driver->find<SceneNetRoom>(); }
  bool isWaiting() { return driver->find<HallScreen>()->getWaitLayer()->isVisible(); }
  static NetUser& me() { return *NetUser::getMyNetUser(); }
};

}  // namespace landlord
