// The getters of the table's layers.
#include "account/dialogs/LayerSet.h"
#include "account/dialogs/NotifyFriendMsgBox.h"
#include "engine/Log.h"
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
namespace {

// Every getter below goes through here, so asking for a layer is also what brings it into being.
// The returned layer belongs to the LazyChild member, and callers only borrow it. Code that must
// not create a layer by accident asks the member itself with peek() or isVisible(), as
// leaveFromBox() does with _yesOrNo.
template <class T>
T* made(LazyChild<T>& layer) {
  // The test has to come before get(): afterwards the child exists and the creation would never be
  // logged.
  if (!layer.peek()) Log::debug("LAYER_GET_FUNC layer create");
  return layer.get();
}

}  // namespace

LayerBid* SceneNetGame::getLayerBid() {
  return made(_bid);
}

LayerTimer* SceneNetGame::getLayerTimer() {
  return made(_timer);
}

GameMenu* SceneNetGame::getGameMenu() {
  return made(_menu);
}

LayerMyCards* SceneNetGame::getLayerMyCards() {
  return made(_myCards);
}

LayerMark* SceneNetGame::getLayerMark() {
  return made(_mark);
}

LayerSmallCard* SceneNetGame::getLayerSmallCard() {
  return made(_smallCards);
}

LayerHead* SceneNetGame::getLayerHead() {
  return made(_heads);
}

LayerOutCards* SceneNetGame::getLayerOutCards() {
  return made(_outCards);
}

GameOperation* SceneNetGame::getGameOperation() {
  return made(_operation);
}

LayerDelegate* SceneNetGame::getLayerDelegate() {
  return made(_delegate);
}

LayerMission* SceneNetGame::getLayerMission() {
  return made(_mission);
}

LayerAnimation* SceneNetGame::getLayerAnimation() {
  return made(_animation);
}

GameResult* SceneNetGame::getGameResult() {
  return made(_result);
}

LayerNetChat* SceneNetGame::getLayerNetChat() {
  return made(_chat);
}

LayerSet* SceneNetGame::getLayerSet() {
  return made(_settings);
}

WaitLayer* SceneNetGame::getWaitLayer() {
  return made(_wait);
}

LayerFaPai* SceneNetGame::getLayerFaPai() {
  return made(_deal);
}

LayerMsgBoxChooseLaizi* SceneNetGame::getLayerMsgBoxChooseLaizi() {
  return made(_chooser);
}

LayerMsgBoxOnConnectClose* SceneNetGame::getLayerMsgBoxOnConnectClose() {
  return made(_connectionLost);
}

LayerSysMsg* SceneNetGame::getLayerSysMsg() {
  return made(_marquee);
}

LayerMsgBoxYesOrNo* SceneNetGame::getLayerMsgBoxYesOrNo() {
  return made(_yesOrNo);
}

LayerMsgBoxTip* SceneNetGame::getLayerMsgBoxTip() {
  return made(_textBox);
}

void SceneNetGame::showSettings() {
  getLayerSet()->show();
}

// Unlike the lazy layers, this box is built anew on each call and found again by its tag alone, so
// no member points to it.
void SceneNetGame::notifyFriend() {
  // An invitation that is still open goes first, so that kTagInvitation names one box and the
  // cancel callback removes the right one.
  removeChildByTag(kTagInvitation);
  // The box reports through this function, which passes its text and duration on to showTip().
  const auto toast = [this](const std::string& text, int seconds) { showTip(text, seconds, {}, true); };
  NotifyFriendMsgBox* box = addChild(NotifyFriendMsgBox::create(toast), kDepthInvitation, kTagInvitation);
  // Cancelling removes the box instead of hiding it, so the next invitation starts with nothing
  // left over from this one.
  box->setCancelCallBack([this] { removeChildByTag(kTagInvitation); });
  box->show("请输入您要通知的好友的手机号码，通知成功后TA将收到一条您发送的邀请信息。(只支持android手机)");
}

}  // namespace landlord
