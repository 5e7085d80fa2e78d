// Login and registration, the older room list, the gift code and the older shop pages.
#include "account/login/LayerLogin.h"
#include "core/Canvas.h"
#include "core/pay/BuyRecordManager.h"
#include "core/rooms/RoomManager.h"
#include "core/store/UserXML.h"
#include "hall/LayerRoomNew.h"
#include "hall/SceneMenu.h"
#include "hall/SceneNetRoom.h"
#include "hall/older/LayerRoom.h"
#include "hall/older/SceneTest.h"
#include "hall/older/StationItem.h"
#include "shop/LayerActive.h"
#include "shop/RedStoneDuiHuanMsgBox.h"
#include "shop/older/LayerRecharge.h"
#include "shop/older/LayerShopRecord.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

// Samples that bring up account, room and shop screens under a registered name. Some open a real
// scene by name through the Driver and reach into it with find, while others put a layer alone on
// a stage from Samples. openLogin and openRoomList return the screen they opened, so that other
// samples can carry on from there. Whatever a layer shows is written to the shared managers
// (UserXML, BuyRecordManager, RoomManager, NetUser) or to the screen itself, not passed in by
// these functions.
constexpr char kShopWall[] = "Image/background/shop.jpg";

LayerLogin& openLogin(Driver& driver) {
  driver.open("SceneMenu");
  driver.find<SceneMenu>()->menuChangeUserButtonCallback();
  return *driver.find<LayerLogin>();
}

void openSavedAccounts(Driver& driver) {
  LayerLogin& login = openLogin(driver);
  // Counting starts at 1, so this saves one time fewer than kMaxAccounts. The dbid of the shared
  // NetUser grows by 1111 each time, which gives every save a different id, and it stays raised
  // afterwards. The list is asked for last, once all the accounts are stored.
  for (int account = 1; account < UserXML::kMaxAccounts; ++account) {
    NetUser::getMyNetUser()->dbid += 1111;
    UserXML::getUserXML()->save();
  }
  login.menuShowLoginListCallback();
}

SceneNetRoom& openRoomList(Driver& driver) {
  driver.open("SceneNetRoom");
  return *driver.find<SceneNetRoom>();
}

void openOlderRoomList(Driver& driver) {
  SceneNetRoom& screen = openRoomList(driver);
  // The newer list is hidden first, so that the older one takes its place in the same running
  // scene.
  screen.getLayerRoomNew()->hide();
  screen.addChild(LayerRoom::create(screen), 1)->setKeysEnabled(true);
}

/// One tile for each kind of badge, from none on.
void openBadges(Driver& driver) {
  constexpr int kTypeUnit = 1000;
  // The returned screen is not needed here: the stations come from RoomManager and the tiles go on
  // a stage of their own.
  openRoomList(driver);
  Scene& stage = Samples::stage("Image/background/room.jpg");
  int type = 0;
  // The loop variable is a copy, so the rule written into it does not reach the list being walked.
  for (StationEx station : RoomManager::getRoomManager()->getStationEx(enStationArea::Normal)) {
    station.addInfo.dwRule4 = type * kTypeUnit;
    // Three columns, 350 apart, in two rows. Type 2 lands at (990, 225) and type 4 at (640, 575).
    // Type 6 would fall on the place of type 3, so the layout has room for six.
    const Point at = ptp(static_cast<float>(290 + 350 * (type % 3)), type < 3 ? 225 : 575);
    stage.addChild(StationItem::create(station, [] {}), at)->setScale(0.85f);
    ++type;
  }
}

// Adds nothing to its base, so the header sample shows just what LayerRoomBase brings by itself.
struct Header : LayerRoomBase {};

void openRecords(Driver&) {
  // The day is pasted after a fixed zero, so the dates are well formed up to 9 records. Odd days
  // pay 10 and even days 5, and every third one failed: day 2 is a successful 5, day 3 a failed
  // 10.
  for (int day = 1; day <= BuyRecordManager::kMaxRecords; ++day)
    BuyRecordManager::getBuyRecordManager()->save({"2024-03-0" + std::to_string(day) + " 20:15:00",
                                                   day % 2 ? "10" : "5", day % 3 ? "充值成功" : "充值失败"});
  Scene& stage = Samples::stage(kShopWall);
  stage.addChild(LayerColor::create(kBlack, 170));
  stage.addChild(LayerShopRecord::create(), {62, -56});
}

/// Wide enough for the page dots to stand between the two cards of the lower row.
void openRecharge(Driver&) {
  LayerRecharge* list = Samples::stage(kShopWall).addChild(LayerRecharge::create());
  // Centres a window 1000 wide: on a screen 1280 wide it runs from 140 to 1140. The list is hidden
  // and shown again afterwards, so that it goes through show with this area already set.
  list->setScissorArea({winSize().width / 2 - 500, 70, 1000, 580});
  list->hide();
  list->show(0);
}

const Samples::Add login("LayerLogin", openLogin);
const Samples::Add savedAccounts("LayerUserList", openSavedAccounts);
const Samples::Add registration("LayerRegister", [](Driver& driver) { openLogin(driver).menuRegCallback(); });
const Samples::Add test("SceneTest", [](Driver&) { Samples::run(SceneTest::scene()); });
const Samples::Add olderRoomList("LayerRoom", openOlderRoomList);
const Samples::Add badges("StationItem", openBadges);
// The gift code layer belongs to the room screen, so that screen has to be open before the layer
// can be shown.
const Samples::Add giftCode("LayerActive",
                            [](Driver& driver) { openRoomList(driver).getLayerActive()->show(); });
const Samples::Add records("LayerShopRecord", openRecords);
const Samples::Add recharge("LayerRecharge", openRecharge);

const Samples::Add header("LayerRoomBase", [](Driver&) {
  Samples::fillPlayer();
  Samples::stage().addChild(make<Header>());
});

const Samples::Add prizeChoice("RedStoneDuiHuanMsgBox", [](Driver&) {
  Samples::fillPlayer();
  Samples::stage("Image/background/room.jpg")
      .addChild(RedStoneDuiHuanMsgBox::create())
      ->show(
          "恭喜您在红宝石比赛中获奖！请选择一项奖品，并留下手机号码，我们的客服将在三个工作日内与您联系。");
});

}  // namespace
}  // namespace landlord
