/*
 * Shows the mission text as a box of ruled rows and closes it again. `toggle` hides an open box,
 * but for a closed one it only sends a request. The box appears when `setText` is called, which
 * clears `isRequested`, shows the layer and rebuilds the children. `setText` also stores
 * `boxRect`, the area that `ccTouchEnded` tests a touch against.
 */
#include "table/layers/notices/LayerMission.h"

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "net/NetManager.h"
#include "ui/Style.h"
#include "ui/pictures/NinePic.h"

namespace landlord {
namespace {

constexpr float kBoxWidth = 395, kRightGap = 120, kMargin = 10, kLineHeight = 32;
constexpr float kTextWidth = kBoxWidth - 4 * kMargin;
constexpr int kDepthText = 1, kDepthRule = 2;

}  // namespace

Ref<LayerMission> LayerMission::create() {
  return make<LayerMission>();
}

void LayerMission::Show() {
  setVisible(true);
  unregisterTouches();
}

void LayerMission::Hide() {
  setVisible(false);
  unregisterTouches();
}

void LayerMission::toggle() {
  if (isVisible()) return Hide();
  isRequested = true;
  NetManager::getNetManager()->getTaskText();
}

void LayerMission::setText(const std::string& text) {
  isRequested = false;
  Show();
  removeAllChildren();

  const std::vector<std::string> lines = CommonFunction::split(text, "\n");
  const float height = static_cast<float>(lines.size()) * kLineHeight + 2 * kMargin;
  // The box stays centred vertically as it grows: three lines give 3 * 32 + 2 * 10 = 116 points.
  boxRect = {winSize().width - kRightGap - kBoxWidth, (winSize().height - height) / 2, kBoxWidth, height};
  boxPic = addChild(NinePic::create("missionbox", kBoxWidth, height, boxRect.centre()));

  Point rule{boxRect.centre().x, boxRect.top() - kMargin};
  for (const std::string& line : lines) {
    // Stepping down first puts each rule under its own row, with the label half a line above it.
    // The last rule ends `kMargin` above the box's bottom edge.
    rule.y -= kLineHeight;
    addChild(Sprite::create("missionboxline.png"), rule, kDepthRule);
    addChild(Label::create(line, kTextFont, CommonFunction::GetValueByDev(10), {kTextWidth, kLineHeight},
                           Align::Centre, VAlign::Centre),
             rule + Point{0, kLineHeight / 2}, kDepthText);
  }
}

void LayerMission::ccTouchEnded(const Touch& touch) {
  if (!boxRect.contains(convertToNodeSpace(touch.location))) Hide();
}

}  // namespace landlord
