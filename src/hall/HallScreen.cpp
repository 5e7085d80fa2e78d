/*
 * Holds the dialogs and the toast that the hall's screens share, and answers the events that
 * concern them. Apart from the toast they are lazy children, reached through the getters or the
 * members themselves. The result of a shake arrives as a status in GlobalData, which update polls,
 * resets and turns into either a toast or the way into a room.
 */
#include "hall/HallScreen.h"

#include <utility>

#include "account/panel/UserInfo.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/host/HostCalls.h"
#include "core/rooms/RoomManager.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/Modal.h"
#include "ui/dialogs/WaitLayer.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

/// Of what a shake adds to the tip box.
constexpr int kTagShakePicture = 70000;

}  // namespace

// Nothing here may call getUserInfo: it leads to `connect`, which is pure virtual and has no body
// to run until the derived screen is built.
HallScreen::HallScreen(Depths depths, Point toastAt)
    : waitLayer(*this, depths.wait),
      msgBoxYesOrNo(*this, depths.question),
      msgBoxTip(*this, depths.tipBox),
      userInfo(*this, depths.userInfo),
      tipItem(addChild(TipItem::create(), toastAt, depths.toast)) {
  setKeysEnabled(true);
  scheduleUpdate();
}

// Hides the base's `get` by name. The header redeclares operator-> for the same reason, so that an
// overlay first made through the arrow is logged too.
WaitLayer* HallScreen::WaitLayerChild::get() {
  return LazyChild::get([] {
    Log::info("LAYER_GET_FUNC layer create");
    return WaitLayer::create();
  });
}

WaitLayer* HallScreen::getWaitLayer() {
  return waitLayer.get();
}

LayerMsgBoxYesOrNo* HallScreen::getLayerMsgBoxYesOrNo() {
  return msgBoxYesOrNo.get();
}

LayerMsgBoxTip* HallScreen::getLayerMsgBoxTip() {
  return msgBoxTip.get();
}

UserInfo* HallScreen::getUserInfo() {
  return userInfo.get([this] {
    Ref<UserInfo> panel = UserInfo::create();
    // Done before the panel is handed over, so that no caller meets one whose buttons are not
    // connected.
    connect(*panel);
    return panel;
  });
}

void HallScreen::onKey(Key key) {
  const Node* box = topModal(*this);
  // The panel takes the keys only while it is visible and no modal lies deeper in front, such as a
  // question asked from it. In other cases the key goes the usual way through Layer.
  if (!userInfo.isVisible() || (box && box->depth() > userInfo->depth())) return Layer::onKey(key);
  consumeKey();
  if (key == Key::Back) userInfo->back();
}

bool HallScreen::isReplaced() {
  return Director::get().nextScene() != nullptr;
}

void HallScreen::playHallMusic() {
  Audio::playMusic("sound/bgRoom.mp3", true);
}

void HallScreen::showFittedToast(const std::string& text, int seconds) {
  tipItem->show(text, seconds, 1, 1, /*highlight=*/true, /*fit=*/true);
}

void HallScreen::menuYaoyiyaoButtonCallback() {
  tipItem->show("此功能将在近期开放", kShortToast);
}

void HallScreen::yaoYiYaoCancelCallback() {
  // The tip box is shared with other messages, so the shake's callback and picture are taken off
  // it, or the next message would still carry them.
  msgBoxTip->setCancelCallBack({});
  msgBoxTip->removeChildByTag(kTagShakePicture);
  GlobalData::getGlobalData()->shake.status = YaoYiYaoInfo::Status::Idle;
  CommonFunction::shakeCancel();
}

void HallScreen::update(float /*seconds*/) {
  using enum YaoYiYaoInfo::Status;
  auto& status = GlobalData::getGlobalData()->shake.status;
  // An answer that comes while another scene is about to take over is left in the status, not used
  // up here.
  if (status == Idle || isReplaced()) return;
  msgBoxTip->hide();
  // The exchange resets the status before either branch, so one answer is acted on once and not
  // again at the next update. A status other than Idle and Failed goes on to the room.
  if (std::exchange(status, Idle) == Failed) return tipItem->show("不能获取位置信息", kLongToast);
  Log::info("摇一摇成功返回");
  GameSound::getGameSound()->playAddGold();
  RoomManager::getRoomManager()->enterYaoYiYaoRoom();
}

void HallScreen::setWaitLayerShown(bool shown) {
  if (shown)
    waitLayer->show();
  else
    waitLayer->hide();
}

void HallScreen::onCloseLoadingPage(bool goToTable) {
  waitLayer->hide();
  if (goToTable) Navigation::goTo(UI_Game);
}

void HallScreen::onNetGameDisConnection() {
  waitLayer->hide();
}

}  // namespace landlord
