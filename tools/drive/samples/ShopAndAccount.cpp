// The shop, the prize exchange, the phone dialogs and the player's own page.
#include "core/GlobalData.h"
#include "shop/LayerExchange.h"
#include "shop/TaoTaiDuiHuanMsgBox.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

// Shows the exchange, phone and personal pages by filling the shared GlobalData and then driving
// the screen with keys as a player would. openExchange is the base of most of the exchange
// samples, and askForPhone builds on it up to a typed number. The shop and the player's own page
// are run as whole scenes from Navigation.
constexpr char kRoom[] = "Image/background/room.jpg";

/// Open, and ready for Enter.
LayerExchange& openExchange(Driver& game) {
  Samples::fillPlayer();
  GlobalData& global = *GlobalData::getGlobalData();
  global.couponCount = 36;
  int price = 0;
  // Each price is one and a half times the last plus 10, rounded down: 10, 25, 47, 80, 130, 205,
  // 317. The 36 coupons set above lie between the second and the third, so there are goods on both
  // sides of what the player can pay.
  for (const int id : {2001, 2002, 1005, 1002, 1008, 1006, 1001}) {
    price += 10 + price / 2;
    global.setGoodsList(id, id == 1005 ? 0 : 2000 / price, price, 0);
  }
  // GlobalData is shared, so records left from before are dropped first and the list holds just
  // the two added here.
  global.ClearRecordList();
  global.SetRecordList(2001, "80451277309164025583", "2025-12-30 20:41:07");
  global.SetRecordList(1005, "", "2025-11-02");

  LayerExchange& exchange = *Samples::stage(kRoom).addChild(LayerExchange::create());
  exchange.show();
  // Callers send keys as soon as this returns, so the time that the layer needs after show has to
  // pass here.
  game.wait(0.6);
  return exchange;
}

void askForPhone(Driver& game) {
  openExchange(game);
  // Enter alone is what the records sample presses, so the selection must move left first for
  // Enter to lead to the phone dialog.
  game.key(Key::Left);
  game.key(Key::Enter);
  game.type("13800000000");
}

void openOwnPage(Driver& /*game*/) {
  Samples::fillPlayer();
  Samples::run(Navigation::scene(UI_PersonalInfo));
}

const Samples::Add shop("LayerShopWithScene", [](Driver&) { Samples::run(Navigation::scene(UI_Shop)); });

const Samples::Add exchange("LayerExchange", openExchange);

const Samples::Add records("LayerExchange.records", [](Driver& game) {
  openExchange(game);
  game.key(Key::Enter);
});

const Samples::Add noRecords("LayerExchange.noRecords", [](Driver& game) {
  openExchange(game);
  // Has to come after openExchange, which fills in two records itself.
  GlobalData::getGlobalData()->ClearRecordList();
});

const Samples::Add success("LayerExchange.success", [](Driver& game) {
  // The profile is set before the dialog is even opened, so it is in place when the last Enter
  // confirms the number.
  game.host().setProfile(R"({"exchange": {"text": "80451277309164025583"}})");
  askForPhone(game);
  game.key(Key::Enter);
});

const Samples::Add phone("LayerTextInput", askForPhone);

const Samples::Add signUp("TaoTaiDuiHuanMsgBox", [](Driver&) {
  TaoTaiDuiHuanMsgBox::showSignUp(
      Samples::stage(kRoom),
      "欢迎参加周末话费争夺赛！请留下您的手机号码，获奖后工作人员将在三个工作日内与您联系。");
});

const Samples::Add ownPage("LayerPersonalInformation", openOwnPage);

const Samples::Add chooser("LayerPersnalSet", [](Driver& game) {
  openOwnPage(game);
  game.key(Key::Enter);
});

}  // namespace
}  // namespace landlord
