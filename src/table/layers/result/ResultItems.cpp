/*
 * Gives three sprites their pictures and their scale animations. Each play method hands a table of
 * steps to restart, which resets the sprite and returns the action to run.
 */
#include "table/layers/result/ResultItems.h"

#include <span>
#include <vector>

#include "engine/scene/Action.h"

namespace landlord {
namespace {

struct Step {
  float seconds;
  float scale;
};
// The first step of each is where it starts.
constexpr Step kDropIn[] = {{0, 8}, {0.5f, 1}};
constexpr Step kBounceIn[] = {{0, 0.3f}, {0.4f, 3.5f}, {0.1f, 0.8f}, {0.1f, 1.2f}};
// Ends at the scale it starts from, so the endless repetition has no jump.
constexpr Step kTwinkle[] = {{0, 0.5f}, {0.1f, 1}, {0.1f, 0.5f}};

/// Puts the picture at the first step, and gives the action that takes it through the others.
Action restart(Node& picture, std::span<const Step> steps) {
  // Without this an earlier run, above all the endless twinkle, would go on changing the scale
  // beside the new one.
  picture.stopAllActions();
  picture.setScale(steps.front().scale);
  std::vector<Action> actions;
  // The first step is skipped, as its scale is already set; its seconds are not used.
  for (const Step& step : steps.subspan(1)) actions.push_back(act::scaleTo(step.seconds, step.scale));
  return act::sequence(std::move(actions));
}

}  // namespace

Ref<LordWinItem> LordWinItem::create() {
  return make<LordWinItem>();
}

void LordWinItem::setIsLordWin(bool won, bool lord) {
  if (lord)
    setFrame(won ? "R_LordWin.png" : "R_LordLost.png");
  else
    setFrame(won ? "R_Farmerwin.png" : "R_Farmmerlost.png");
}

void LordWinItem::play() {
  runAction(restart(*this, kDropIn));
}

Ref<LordRoleItem> LordRoleItem::create() {
  return make<LordRoleItem>();
}

void LordRoleItem::setRole(bool won) {
  setFrame(won ? "Result_win.png" : "Result_lose.png");
}

void LordRoleItem::play() {
  runAction(restart(*this, kBounceIn));
}

Ref<LightItem> LightItem::create() {
  auto light = make<LightItem>();
  light->setFrame("zoumadengyellow.png");
  return light;
}

void LightItem::play() {
  runAction(act::forever(restart(*this, kTwinkle)));
}

}  // namespace landlord
