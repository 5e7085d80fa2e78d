/*
 * Shows a small trial screen: a dimmed layer with the table's backdrop, three badges in a row and
 * an alarm animation that a touch starts. scene wraps the layer in a scene of its own. The thread
 * function stands apart from it and only sends a request.
 */
#include "hall/older/SceneTest.h"

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "ui/Backdrop.h"
#include "ui/animation/RepeatAnimation.h"

namespace landlord {
namespace {

constexpr uint8_t kDimming = 150;
/// As fractions of the window.
constexpr std::pair<std::string_view, float> kBadges[] = {
    {"bujiabei0.png", 0.26f}, {"jiabei0.png", 0.45f}, {"superjiabei0.png", 0.7f}};
constexpr float kBadgesY = 0.432f;
// Five frames of 0.2 seconds make one round of the alarm last a second.
constexpr int kAlarmFrames = 5;
constexpr float kAlarmFrameSeconds = 0.2f;

}  // namespace

Ref<Scene> SceneTest::scene() {
  Ref<Scene> scene = Scene::create();
  scene->addChild(create());
  return scene;
}

Ref<SceneTest> SceneTest::create() {
  return make<SceneTest>();
}

SceneTest::SceneTest() : LayerColor(kBlack, kDimming) {
  addChild(makeBackdrop("Image/gamedesk/deskback.jpg"));
  for (const auto& [frame, x] : kBadges) addChild(Sprite::create(frame), changePoint(x, kBadgesY));
}

bool SceneTest::ccTouchBegan(const Touch& /*touch*/) {
  addChild(RepeatAnimation::create(), winSize().centre())->play("alarm", kAlarmFrames, kAlarmFrameSeconds);
  return true;
}

// The signature is that of a POSIX thread's start routine, hence the unused argument and the null
// result. The request runs on whichever thread calls this.
void* threadFunction(void* /*unused*/) {
  CommonFunction::sendRequest();
  return nullptr;
}

}  // namespace landlord
