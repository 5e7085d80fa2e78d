// A running scene, and a small sheet of assets made on the spot.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "desktop/window/Window.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"

namespace landlord {

// Each test gets its own folder and scene, but the director is shared by the whole process and has
// to be shut down after each test.
class Stage : public testing::Test {
 protected:
  Stage() {
    Assets::setRoot(folder.path());
    director.replaceScene(scene);
    // Completes the scene change, so nodes that a test adds enter at once.
    director.step(0);
  }
  // Runs while the folder, the scene and the events still exist, since nodes may refer to them as
  // they leave.
  ~Stage() override { director.shutDown(); }

  void play(float seconds) {
    // Rounds to whole frames: 0.1 seconds is 6 of them.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) director.step(1.0f / 60);
  }

  static void tap(Point at) {
    Input::touch(TouchPhase::Began, at);
    Input::touch(TouchPhase::Ended, at);
  }

  void write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file can be read straight
    // away.
    std::ofstream(folder.path() / name) << text;
  }

  /// Frames of 20 x 20 points: "f0.png" red, "f1.png" white, and "both.png", twice as wide, the two.
  void loadSheet() {
    Screenshot picture{80, 40};
    for (int i = 0; i < picture.width * picture.height; ++i) {
      // The left 40 columns get 0 for green and blue and become red; the others get 255 and become
      // white. The 40 pixels of a frame make 20 points.
      const uint8_t rest = i % picture.width < 40 ? 0 : 255;
      picture.rgb.insert(picture.rgb.end(), {255, rest, rest});
    }
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE(picture.savePng(folder.path() / "sheet.png"));
    write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
      <key>f0.png</key><dict><key>frame</key><string>{{0,0},{40,40}}</string></dict>
      <key>f1.png</key><dict><key>frame</key><string>{{40,0},{40,40}}</string></dict>
      <key>both.png</key><dict><key>frame</key><string>{{0,0},{80,40}}</string></dict></dict>
      <key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::loadSheet("sheet.plist"));
  }

  // Declared first and so destroyed last among these members.
  TempDir folder;
  Director& director = Director::get();
  Ref<Scene> scene = Scene::create();
  std::vector<std::string> events;
};

}  // namespace landlord
