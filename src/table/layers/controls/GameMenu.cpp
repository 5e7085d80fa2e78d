/*
 * Builds the table's action buttons from one list and carries out what they do. Most clicks pass
 * straight to the game view, the hand's layer or the network. The answers to a question, such as
 * calling or doubling, also hide their whole group, which the matching switch method shows. Play
 * and re-choose share one enabled state, set through switchEnable. Leaving the table runs through
 * tuichuClick, which asks first during a hand, and onTuiChu, which does the work.
 */
#include "table/layers/controls/GameMenu.h"

#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/UserManager.h"
#include "core/pay/PayManager.h"
#include "core/rooms/RoomManager.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/chat/LayerNetChat.h"
#include "table/layers/controls/GameOperation.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerMission.h"
#include "table/screen/SceneNetGame.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"

namespace landlord {
namespace {

// Fractions of the window's height.
constexpr float kRowY = 0.382f, kMingPaiRowY = 0.41f;
// Of its width, in the show-cards row.
constexpr float kMingPaiAloneX = 0.75f, kMingPaiX = 0.3f, kRechooseX = 0.5f, kPlayX = 0.7f;

// Ties a picture and a place to a field of GameMenu and to the method that a press calls. The
// member pointers let the constructor fill each field and bind each click in one loop.
struct Button {
  MenuItem* GameMenu::*item;
  void (GameMenu::*click)();
  const char* normal;
  const char* pressed;
  float x;  ///< Of the window's width.
  float y = kRowY;
  const char* disabled = "";
};

// Every MenuItem field of the class needs a row here. The fields have no initial value, and
// setShown follows the pointers without a check. Only play and re-choose have a disabled picture,
// as switchEnable greys just these two.
constexpr Button kButtons[] = {
    {&GameMenu::readyItem, &GameMenu::readyClick, "ready1.png", "ready2.png", 0.5f, 0.47f},
    {&GameMenu::chuPaiItem, &GameMenu::outcardClick, "chupai0.png", "chupai1.png", 0.75f, kRowY,
     "chupai2.png"},
    {&GameMenu::tisItem, &GameMenu::tipClick, "tis0.png", "tis1.png", 0.5f},
    {&GameMenu::chongXuanItem, &GameMenu::rechooseClick, "chongxuan0.png", "chongxuan1.png", 0.415f, kRowY,
     "chongxuan2.png"},
    {&GameMenu::buChuItem, &GameMenu::buchuClick, "buchu0.png", "buchu1.png", 0.25f},
    {&GameMenu::jiaoItem, &GameMenu::jiaodizhuClick, "jiao0.png", "jiao1.png", 0.61f},
    {&GameMenu::buJiaoItem, &GameMenu::bujiaoClick, "bujiao0.png", "bujiao1.png", 0.39f},
    {&GameMenu::qiangItem, &GameMenu::qiangdizhuClick, "qiang0.png", "qiang1.png", 0.65f},
    {&GameMenu::buQiangItem, &GameMenu::buqiangClick, "buqiang0.png", "buqiang1.png", 0.39f},
    {&GameMenu::mingPaiItem, &GameMenu::mingpaiClick, "mingpai0.png", "mingpai1.png", 0.75f},
    {&GameMenu::jiaBeiItem, &GameMenu::jiabeiClick, "jiabei0.png", "jiabei1.png", 0.45f},
    {&GameMenu::buJiaBeiItem, &GameMenu::bujiabeiClick, "bujiabei0.png", "bujiabei1.png", 0.26f},
    {&GameMenu::superJiaBeiItem, &GameMenu::superJiabeiClick, "superjiabei0.png", "superjiabei1.png", 0.7f},
};

constexpr int kRechargeYuan = 10;

void setShown(std::initializer_list<MenuItem*> items, bool shown) {
  for (MenuItem* item : items) item->setVisible(shown);
}

void showInMingPaiRow(MenuItem* item, float x) {
  item->setPosition(changePoint(x, kMingPaiRowY));
  item->setVisible(true);
}

}  // namespace

Ref<GameMenu> GameMenu::create() {
  return make<GameMenu>();
}

GameMenu::GameMenu() {
  Menu* menu = addChild(Menu::create());
  for (const Button& button : kButtons) {
    // Capturing the row by reference is sound because kButtons lasts as long as the program.
    MenuItem* item = menu->addChild(make<MenuItem>([this, &button] { (this->*button.click)(); }),
                                    changePoint(button.x, button.y));
    item->setFrames(button.normal, button.pressed, button.disabled);
    item->setVisible(button.item == &GameMenu::readyItem);
    this->*button.item = item;
  }
}

SceneNetGame& GameMenu::table() const {
  // The scene is looked up at each call and used at once, so the click operations need this layer
  // to be on a table.
  return *SceneNetGame::of(*this);
}

void GameMenu::switchEnable(bool enabled) {
  chuPaiItem->setEnabled(enabled);
  chongXuanItem->setEnabled(enabled);
}

void GameMenu::showMingPaiButtons(bool alone) {
  // In a window of 1000 x 600 the button stands at x 750 when alone; otherwise the three stand at
  // 300, 500 and 700, all at y 246. When alone, play and re-choose are left as they are.
  showInMingPaiRow(mingPaiItem, alone ? kMingPaiAloneX : kMingPaiX);
  if (alone) return;
  showInMingPaiRow(chongXuanItem, kRechooseX);
  showInMingPaiRow(chuPaiItem, kPlayX);
  // Both start greyed; a hint that finds cards is one way to enable them.
  switchEnable(false);
}

void GameMenu::hideMyturnButtons() {
  setShown({chuPaiItem, buChuItem, chongXuanItem, tisItem, mingPaiItem}, false);
}

void GameMenu::switchJiaBei(bool shown) {
  setShown({jiaBeiItem, buJiaBeiItem, superJiaBeiItem}, shown);
}

void GameMenu::switchJiaodizhu(bool shown) {
  setShown({jiaoItem, buJiaoItem}, shown);
}

void GameMenu::switchQiangdizhu(bool shown) {
  setShown({qiangItem, buQiangItem}, shown);
}

void GameMenu::readyClick() {
  Log::debug("GameMenu::readyClick 1");
  table().getLayerOutCards()->InitForReady();
  table().getLayerMyCards()->InitForReady();
  Log::debug("GameMenu::readyClick 2");
  // A user without a seat has to sit first, so only the sit request goes out here, and
  // SitThenReady records that being ready is still to follow. A seated user sends Ready directly.
  if (NetUser::getMyNetUser()->getUserStatus() == wire::kUserFree) {
    NetManager::getNetManager()->sendSitCmd();
    GlobalData::getGlobalData()->sitTableInfo.setChangeTableInfo(enSitTableInfo::SitThenReady, false);
  } else {
    NetManager::getNetManager()->sendCommand(wire::Cmd::Ready);
  }
  Log::debug("GameMenu::readyClick 3");
  readyItem->setVisible(false);
  Log::debug("GameMenu::readyClick 4");
  CGameView::getGameView()->KillGameTimeCount();
  CGameView::getGameView()->OnBtnStart();
  Log::debug("GameMenu::readyClick 5");
}

void GameMenu::outcardClick() {
  table().getLayerMyCards()->OutCard();
}

void GameMenu::buchuClick() {
  CGameView::getGameView()->OnButtonPass();
}

void GameMenu::tipClick() {
  onTipClick();
}

void GameMenu::onTipClick() {
  CGameView* view = CGameView::getGameView();
  LayerMyCards* hand = table().getLayerMyCards();
  // The hand is put back first, so that the cards of an earlier hint do not stay raised beside
  // those of the new one.
  hand->ResetMyCards();
  view->OnBtnTip();
  hand->SelectMyCardByTip(view->m_lstReadyOutCards);
  // Without a hint the buttons keep their state.
  if (!view->m_lstReadyOutCards.IsEmpty()) switchEnable(true);
}

void GameMenu::rechooseClick() {
  table().getLayerMyCards()->ResetMyCards();
  // With no card raised there is nothing to play or to put back.
  switchEnable(false);
}

void GameMenu::jiaodizhuClick() {
  CGameView::getGameView()->SendBidInfo(wire::kBidCall);
  // The pair goes as soon as one answer is sent, so the same question cannot be answered twice.
  // The robbing and doubling clicks below do likewise.
  switchJiaodizhu(false);
}

void GameMenu::bujiaoClick() {
  CGameView::getGameView()->SendBidInfo(wire::kBidPass);
  switchJiaodizhu(false);
}

void GameMenu::qiangdizhuClick() {
  CGameView::getGameView()->OnButtonRob();
  switchQiangdizhu(false);
}

void GameMenu::buqiangClick() {
  CGameView::getGameView()->OnButtonRobpass();
  switchQiangdizhu(false);
}

void GameMenu::jiabeiClick() {
  CGameView::getGameView()->OnButtonJiabang();
  switchJiaBei(false);
}

void GameMenu::superJiabeiClick() {
  CGameView::getGameView()->OnButtonSuperJiabang();
  switchJiaBei(false);
}

void GameMenu::bujiabeiClick() {
  CGameView::getGameView()->OnButtonNotJiabang();
  switchJiaBei(false);
}

void GameMenu::mingpaiClick() {
  CGameView::getGameView()->OnButtonMingpai();
  // Hides this button alone; play and re-choose stay if they share its row.
  mingPaiItem->setVisible(false);
}

void GameMenu::tuichuClick() {
  // With no hand running nothing is at stake, so the player leaves at once. Otherwise the box
  // warns that the system will play the hand to its end and that it counts as usual; only a yes
  // leads to onTuiChu.
  if (!CGameView::getGameView()->isPlaying()) {
    Log::info("GameMenu::tuichuClick 自动关闭服务器连接");
    return table().leaveToRoomList();
  }
  table().getLayerMsgBoxYesOrNo()->create(
      "强行退出后系统将接替您打完本局，本局将正常结算输赢。确定要退出吗？", [this] { onTuiChu(); }, {});
  table().setCursor_IfTuichu(false);
}

void GameMenu::onTuiChu() {
  table().getLayerMsgBoxYesOrNo()->hide();
  NetManager* net = NetManager::getNetManager();
  // The exit message must be sent before the close is scheduled below.
  net->sendUserExit();
  CGameView::forgetRoomToReturnTo();
  // The link stays for a moment, so that the farewell gets out.
  net->delayCloseGameConnect();
  // Set only when a hand is left unfinished; in other cases the flag keeps its value.
  if (CGameView::getGameView()->isPlaying()) GlobalData::getGlobalData()->setReconnect(true);
  UserManager::getUserManager()->restoreRealBeans();
  // Changing the screen comes last, after all the work that belongs to this table.
  Navigation::goTo(UI_Room);
}

void GameMenu::tuoguanClick() {
  LayerDelegate* overlay = table().getLayerDelegate();
  // Auto-play's state decides, not whether the overlay is visible. The overlay reports the change
  // to the game view itself, so no call is needed here.
  CGameView::getGameView()->GetAutoPlay() ? overlay->CloseDelegate() : overlay->ShowDelegate();
}

void GameMenu::gongnengClick() {
  GameOperation* tray = table().getGameOperation();
  tray->isVisible() ? tray->HideOperation() : tray->ShowOperation();
}

void GameMenu::liaotianClick() {
  LayerNetChat* chat = table().getLayerNetChat();
  chat->onShow();
  // Set at each opening, because it depends on how the present room was entered: only Shake allows
  // typing.
  chat->setenableInput(RoomManager::getRoomManager()->enterType == enEnterRoomType::Shake);
}

void GameMenu::openBoxClick() {
  table().getLayerMission()->toggle();
}

void GameMenu::rechargeClick() {
  PayManager::getPayManager()->payUnlessWaiting(kRechargeYuan, PayType::Beans);
}

void GameMenu::notifyFriendClick() {
  table().notifyFriend();
}

}  // namespace landlord
