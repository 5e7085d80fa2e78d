/*
 * Starts the app on surfaces of several shapes and checks the canvas, then checks a running app
 * through a new context, a host's answer and a stay in the background. The tests share one app and
 * one director, so the fixture shuts the app down after each test and the next `nativeInit` is a
 * first start again.
 */
#include "app/GameApp.h"

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/host/HostAnswers.h"
#include "engine/Audio.h"
#include "engine/Director.h"

namespace landlord {
namespace {

struct Surface {
  int width, height;
  float canvasWidth;
  Rect viewport;
};

class Launch : public testing::TestWithParam<Surface> {
 protected:
  ~Launch() override { app.shutdown(); }

  GameApp& app = *GameApp::getGameApp();
  Director& director = Director::get();
};

TEST_P(Launch, ChoosesTheCanvasByTheSurfacesShape) {
  app.nativeInit(GetParam().width, GetParam().height);
  EXPECT_NEAR(director.winSize().width, GetParam().canvasWidth, 0.1);
  EXPECT_EQ(director.winSize().height, 720);
  EXPECT_NEAR(director.viewport().y, GetParam().viewport.y, 0.1);
  EXPECT_NEAR(director.viewport().width, GetParam().viewport.width, 0.1);
}

// 1024x768 keeps the full canvas between bars: 1024 * 720 / 1280 = 576 high, (768 - 576) / 2 = 96
// down. 1000x680 narrows the canvas instead, to 1000 * 720 / 680 = 1058.8. An empty surface counts
// as 1280x720.
INSTANTIATE_TEST_SUITE_P(Surfaces, Launch,
                         testing::Values(Surface{1920, 1080, 1280, {0, 0, 1920, 1080}},
                                         Surface{1024, 768, 1280, {0, 96, 1024, 576}},
                                         Surface{1000, 680, 1058.8f, {0, 0, 1000, 680}},
                                         Surface{0, 0, 1280, {0, 0, 1280, 720}}));

// Its tests use TEST_F and have no `Surface`, so they must not call `GetParam()`.
class Running : public Launch {
 protected:
  Running() {
    app.nativeInit(1280, 720);
    app.step();
  }
};

TEST_F(Running, ANewContextOnlyBringsThePicturesBack) {
  const Scene* scene = director.runningScene();
  ASSERT_TRUE(scene);
  // A square surface would change the viewport if the second call took its size.
  app.nativeInit(640, 640);
  app.step();
  app.draw();
  EXPECT_EQ(director.runningScene(), scene);
  EXPECT_EQ(director.winSize(), (Size{1280, 720}));
  EXPECT_EQ(director.viewport(), (Rect{0, 0, 1280, 720}));
}

TEST_F(Running, AFrameBringsTheHostsAnswers) {
  HostAnswers::getFHQNumber("30");
  app.step();
  EXPECT_EQ(GlobalData::getGlobalData()->couponCount, 30);
}

TEST_F(Running, TheForegroundResumesTheEngineAndLeavesTheMusicToTheTable) {
  int resumes = 0;
  Navigation::setSystemResumeHandler([&resumes] { ++resumes; });
  Audio::playMusic("sound/bgRoom.mp3", true);
  app.applicationDidEnterBackground();
  EXPECT_TRUE(director.isPaused());
  app.applicationWillEnterForeground();
  EXPECT_FALSE(director.isPaused());
  // The music is still paused after the return; the handler's single call is the table's cue.
  EXPECT_TRUE(Audio::isMusicPaused());
  EXPECT_EQ(resumes, 1);
}

}  // namespace
}  // namespace landlord
