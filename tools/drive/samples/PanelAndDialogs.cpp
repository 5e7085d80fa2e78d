// The settings, the invitation, help and notice, and the user panel with its tabs.
#include "account/dialogs/GameHelp.h"
#include "account/dialogs/LayerNotice.h"
#include "account/panel/LayerSend.h"
#include "account/panel/UserInfo.h"
#include "core/GlobalData.h"
#include "core/pay/PropertyManager.h"
#include "engine/scene/Sprite.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/samples/AddTable.h"

namespace landlord {
namespace {

// Fills shared data and then opens the window that displays it. fillRankings writes two ranking
// tables into GlobalData, and openPanel adds the player and the property counts before it creates
// the panel and shows the wanted page. openProps goes one step further from there and taps a tab.
// The AddTable samples instead work on a table scene that is already running, and the remaining
// ones put a single window on a stage.
void fillRankings() {
  // With the longest nickname and area that the hall sends: 31 and 15 bytes.
  constexpr const char* kNames[] = {"钱多多",     "小桃",
                                    "江南第一炸", "老王不出牌",
                                    "Lucky2024",  "一二三四五六七八九十",
                                    "春天来了",   "TheQuickBrownFoxJumpsOverLazyDo",
                                    "顺子连连看", "茶馆掌柜"};
  constexpr const char* kCities[] = {"杭州", "上海", "呼和浩特", "乌鲁木齐市"};
  GlobalData& global = *GlobalData::getGlobalData();
  for (size_t row = 0; row < std::size(kNames); ++row) {
    // Ranks start at 1, which also keeps the divisions below defined. The amounts fall with the
    // rank: 12860000, then 6430000 for rank 2.
    const auto rank = static_cast<int32_t>(row + 1);
    // Rows are written by index, not appended, so both tables need room for as many rows as there
    // are names. The cities repeat after four, so row 4 has the first one again.
    global.overallRanking[row] = {rank, kNames[row], kCities[row % std::size(kCities)], 12860000 / rank};
    // Takes the names from the end, so the two tables differ in order: row 0 gets the last name
    // here and the first name above.
    global.areaRanking[row] = {rank, kNames[std::size(kNames) - 1 - row], "杭州", 257600 / rank};
  }
}

void openPanel(enumUserInfoPage page) {
  Samples::fillPlayer();
  fillRankings();
  PropertyManager::getPropertyManager()->setCount(Property::kRuby, 1200);
  PropertyManager::getPropertyManager()->setCount(Property::kCoupon, 35);
  Samples::stage().addChild(UserInfo::create())->show(page);
}

void openProps(Driver& driver) {
  openPanel(enumUserInfoPage::MyInfo);
  // Finds the tab by the picture it shows. The cast gives null for nodes that are not sprites, and
  // the check keeps frameName from being called on them. The result is dereferenced at once, so
  // the tab must already be on the stage, which openPanel sees to.
  driver.tap(*driver.findNode([](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->frameName() == "ui_tabmyprop.png";
  }));
}

// This sample and the next find the table's scene instead of creating it, so a SceneNetGame has to
// be running by the time their functions are called.
const AddTable settings("LayerSet",
                        [](SampleTable&, Driver& driver) { driver.find<SceneNetGame>()->showSettings(); });
const AddTable invitation("NotifyFriendMsgBox",
                          [](SampleTable&, Driver& driver) { driver.find<SceneNetGame>()->notifyFriend(); });

const Samples::Add help("GameHelp", [](Driver&) { Samples::stage().addChild(GameHelp::create())->show(); });

const Samples::Add notice("LayerNotice", [](Driver&) {
  LayerNotice* window = Samples::stage("Image/background/room.jpg").addChild(LayerNotice::create());
  // The text is set before the window is shown. Its line breaks split it into three paragraphs.
  window->SetNoticeMsg(
      "欢迎来到斗地主！每天登录都可以领取金豆，连续登录的天数越多，领到的金豆也越多。\n比赛场每晚八点开赛，名"
      "列前茅即可赢得话费券。\n祝您游戏愉快！");
  window->show();
});

const Samples::Add panel("UserInfo", [](Driver&) { openPanel(enumUserInfoPage::MyInfo); });
// Opens the same page as the sample above, so that the tab can be found under its own name as well
// as under the panel's.
const Samples::Add myInfo("LayerMyInfo", [](Driver&) { openPanel(enumUserInfoPage::MyInfo); });
const Samples::Add safety("LayerSafeInfo", [](Driver&) { openPanel(enumUserInfoPage::SafeInfo); });
const Samples::Add ranking("LayerRank", [](Driver&) { openPanel(enumUserInfoPage::GameInfo); });
const Samples::Add props("LayerShopProperty", openProps);

// Needs the rankings but neither the player nor the property counts, so it does not go through
// openPanel.
const Samples::Add plainRanking("LayerSend", [](Driver&) {
  fillRankings();
  Samples::stage().addChild(LayerSend::create());
});

}  // namespace
}  // namespace landlord
