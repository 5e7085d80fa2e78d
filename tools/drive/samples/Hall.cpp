// The logo, the hall with its dialogs, and the room list.
#include "core/GlobalData.h"
#include "core/store/IndexedKeys.h"
#include "hall/LayerLoginSend.h"
#include "hall/SceneLogo.h"
#include "hall/SceneMenu.h"
#include "hall/SceneNetRoom.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

constexpr std::array<uint32_t, LayerLoginSend::kDays> kLadder{500, 800, 1200, 2000, 5000};

/// The first hall logs in, which also brings the stations. The gift waits to be asked for.
SceneMenu& openHall(Driver& driver) {
  GlobalData::getGlobalData()->sendGoldDialogShown = true;
  Samples::run(SceneMenu::scene());
  driver.wait(1);
  Samples::fillPlayer();
  SceneMenu& hall = *driver.find<SceneMenu>();
  hall.refresh();
  return hall;
}

LayerLoginSend& openGift(Driver& driver, int days) {
  LayerLoginSend& gift = *openHall(driver).getLayerLoginSend();
  gift.SetSendInfo(kLadder, days, 0, false);
  gift.Show();
  return gift;
}

void openRoomList(Driver& driver) {
  openHall(driver);
  Samples::run(SceneNetRoom::scene());
}

const Samples::Add logo("SceneLogo", [](Driver&) { Samples::run(SceneLogo::scene()); });
const Samples::Add hall("SceneMenu", openHall);
const Samples::Add exitQuestion("SceneMenu.exit", [](Driver& driver) { openHall(driver).keyBackClicked(); });

/// The member notice of one channel, which the hall shows once on a device; this sample sets that channel.
const Samples::Add vipNotice("SceneMenu.vip", [](Driver& driver) {
  driver.host().setProfile(R"({"channel": "7038"})");
  setIntValueByKeyAndIndex("UD_VIP_TIPS", 0, -1);
  openHall(driver).onNetGetUserAddOnInfo();
});
const Samples::Add gift("LayerLoginSend", [](Driver& driver) { openGift(driver, 3); });

const Samples::Add claimedGift("LayerLoginSend.claimed", [](Driver& driver) {
  LayerLoginSend& dialog = openGift(driver, LayerLoginSend::kDays);
  dialog.SetSendInfo(kLadder, LayerLoginSend::kDays, kLadder.back(), true);
  dialog.showClaimed();
});

const Samples::Add roomList("SceneNetRoom", openRoomList);

const Samples::Add stationList("LayerRoomNew", [](Driver& driver) {
  openRoomList(driver);
  for (const Key key : {Key::Up, Key::Right, Key::Right, Key::Right}) driver.key(key);
});

/// The room server's word when it closes the room link for good, over the room list.
const Samples::Add roomNotice("SceneNetRoom.notice", [](Driver& driver) {
  openRoomList(driver);
  driver.find<SceneNetRoom>()->onCMD_CM_SPC_SysMsg({.dwMsgID = SYSMSGTYPE_NOT_MATCHTIME},
                                                   "您的账号已在别处进入本房间，这里的连接已关闭。");
});

}  // namespace
}  // namespace landlord
