#include "table/layers/result/ResultItems.h"

#include "engine/scene/Action.h"

namespace landlord {
namespace {

void restart(Node& picture, float scale, Action entrance) {
  picture.stopAllActions();
  picture.setScale(scale);
  picture.runAction(std::move(entrance));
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
  restart(*this, 8, act::scaleTo(0.5f, 1));
}

Ref<LordRoleItem> LordRoleItem::create() {
  return make<LordRoleItem>();
}

void LordRoleItem::setRole(bool won) {
  setFrame(won ? "Result_win.png" : "Result_lose.png");
}

void LordRoleItem::play() {
  restart(*this, 0.3f,
          act::sequence({act::scaleTo(0.4f, 3.5f), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1.2f)}));
}

Ref<LightItem> LightItem::create() {
  auto light = make<LightItem>();
  light->setFrame("zoumadengyellow.png");
  return light;
}

void LightItem::play() {
  restart(*this, 0.5f, act::forever(act::sequence({act::scaleTo(0.1f, 1), act::scaleTo(0.1f, 0.5f)})));
}

}  // namespace landlord
