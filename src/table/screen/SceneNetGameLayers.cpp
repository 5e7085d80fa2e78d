// The getters of the table's layers.
#include "account/dialogs/LayerSet.h"
#include "account/dialogs/NotifyFriendMsgBox.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerFaPai.h"
#include "table/layers/cards/LayerMsgBoxChooseLaizi.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/chat/LayerNetChat.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/GameOperation.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/notices/LayerMission.h"
#include "table/layers/notices/LayerSysMsg.h"
#include "table/layers/notices/LayerTimer.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/LayerMsgBoxOnConnectClose.h"
#include "table/screen/SceneNetGame.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/dialogs/LayerMsgBoxYesOrNo.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {

LayerBid* SceneNetGame::getLayerBid() {
  return _bid.get();
}

LayerTimer* SceneNetGame::getLayerTimer() {
  return _timer.get();
}

GameMenu* SceneNetGame::getGameMenu() {
  return _menu.get();
}

LayerMyCards* SceneNetGame::getLayerMyCards() {
  return _myCards.get();
}

LayerMark* SceneNetGame::getLayerMark() {
  return _mark.get();
}

LayerSmallCard* SceneNetGame::getLayerSmallCard() {
  return _smallCards.get();
}

LayerHead* SceneNetGame::getLayerHead() {
  return _heads.get();
}

LayerOutCards* SceneNetGame::getLayerOutCards() {
  return _outCards.get();
}

GameOperation* SceneNetGame::getGameOperation() {
  return _operation.get();
}

LayerDelegate* SceneNetGame::getLayerDelegate() {
  return _delegate.get();
}

LayerMission* SceneNetGame::getLayerMission() {
  return _mission.get();
}

LayerAnimation* SceneNetGame::getLayerAnimation() {
  return _animation.get();
}

GameResult* SceneNetGame::getGameResult() {
  return _result.get();
}

LayerNetChat* SceneNetGame::getLayerNetChat() {
  return _chat.get();
}

LayerSet* SceneNetGame::getLayerSet() {
  return _settings.get();
}

WaitLayer* SceneNetGame::getWaitLayer() {
  return _wait.get();
}

LayerFaPai* SceneNetGame::getLayerFaPai() {
  return _deal.get();
}

LayerMsgBoxChooseLaizi* SceneNetGame::getLayerMsgBoxChooseLaizi() {
  return _chooser.get();
}

LayerMsgBoxOnConnectClose* SceneNetGame::getLayerMsgBoxOnConnectClose() {
  return _connectionLost.get();
}

LayerSysMsg* SceneNetGame::getLayerSysMsg() {
  return _marquee.get();
}

LayerMsgBoxYesOrNo* SceneNetGame::getLayerMsgBoxYesOrNo() {
  return _yesOrNo.get();
}

LayerMsgBoxTip* SceneNetGame::getLayerMsgBoxTip() {
  return _textBox.get();
}

void SceneNetGame::showSettings() {
  getLayerSet()->show();
}

void SceneNetGame::notifyFriend() {
  removeChildByTag(kTagInvitation);
  const auto toast = [this](const std::string& text, int seconds) { showTip(text, seconds, {}, true); };
  NotifyFriendMsgBox* box = addChild(NotifyFriendMsgBox::create(toast), kDepthInvitation, kTagInvitation);
  box->setCancelCallBack([this] { removeChildByTag(kTagInvitation); });
  box->show("请输入您要通知的好友的手机号码，通知成功后TA将收到一条您发送的邀请信息。(只支持android手机)");
}

}  // namespace landlord
