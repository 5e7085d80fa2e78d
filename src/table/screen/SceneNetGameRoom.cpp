// The table screen and the room: seats and readiness, chat, and losing and regaining the link.
#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/rooms/RoomManager.h"
#include "core/store/SetConfig.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/controller/TipPoints.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/chat/LayerNetChat.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerTimer.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/LayerMsgBoxOnConnectClose.h"
#include "table/screen/SceneNetGame.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {
namespace {

constexpr char kLinkLostText[] = "掉线啦！我们正努力帮您重新连接。";
constexpr float kMuteAfterResumeSeconds = 5;
constexpr float kResumeSoundSeconds = 2;

NetUser& me() {
  return *NetUser::getMyNetUser();
}

bool enteredBy(enEnterRoomType type) {
  return RoomManager::getRoomManager()->enterType == type;
}

void resumeSound() {
  Audio::resumeMusic();
  Audio::resumeAllEffects();
}

}  // namespace

void SceneNetGame::setUserStatus() {
  for (const NetUser* user : UserManager::getUserManager()->users())
    if (user->getDBID() != 0) onNetUserStatus({.dwUserDBID = user->getDBID()});
}

// A replayed record carries no status, so this goes by the own record, which every broadcast has updated.
void SceneNetGame::onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status) {
  const bool isOwn = status.dwUserDBID == me().getDBID();
  if (isOwn && enteredBy(enEnterRoomType::Reconnect) && _wait.isVisible()) return finishReconnect();

  const bool changingTable = GlobalData::getGlobalData()->sitTableInfo.kind != enSitTableInfo::None;
  if (isOwn && me().isSitToFree() && !changingTable && me().status != wire::kUserPlaying)
    reset(true, true, true, true);

  // A head that goes stops the start countdown, so the heads come first.
  Log::debug("SceneNetGame::onNetUserStatus 1");
  getLayerHead()->onNetUserStatus(status.dwUserDBID);
  Log::debug("SceneNetGame::onNetUserStatus 2");
  if (me().status == wire::kUserSeated) {
    if (isOwn && !isResultShown() && !CGameView::getGameView()->isPlaying()) offerReady();
    startCountdownIfLast();
  }
  if (me().status == wire::kUserReady) showWaitingForOthers();
  Log::debug("SceneNetGame::onNetUserStatus 3");
}

void SceneNetGame::offerReady() {
  getGameMenu()->readyItem->setVisible(true);
  setCursor_Ready();
}

void SceneNetGame::startCountdownIfLast() {
  if (me().status != wire::kUserSeated || !UserManager::getUserManager()->isTwoOtherPlayerReady()) return;
  Log::info("SceneNetGame::onNetUserStatus 另外2个玩家都举手了，开始倒计时");
  CGameView::getGameView()->StartGameTimeCount();
}

void SceneNetGame::showWaitingForOthers() {
  SetCursor_Invalid();
  const bool inShakeRoom = enteredBy(enEnterRoomType::Shake);
  if (!inShakeRoom) getGameMenu()->readyItem->setVisible(false);

  if (UserManager::getUserManager()->getPlayerCount() == kChairCount)
    getLayerMark()->hideTipLable();
  else if (inShakeRoom)
    showShakeTip();
  else
    getLayerMark()->showTipLabel({}, ptp(kTipCentre), "Tips_system_supei.png");
}

void SceneNetGame::showShakeTip() {
  // Above the side seats' ready texts, which a line at the centre would meet.
  constexpr Point kShakeTip{640, 236};
  getLayerMark()->showTipLabel("等待附近的好友摇一摇一起游戏...", ptp(kShakeTip));
}

void SceneNetGame::onNetSitDown(const tagANS_SITDOWN& answer) {
  Log::info("SceneNetGame::onNetSitDown 坐下返回");
  if (!answer.cbResult) return Log::info("SceneNetGame::onNetSitDown 坐下失败");

  NetManager* net = NetManager::getNetManager();
  const SitTableInfo request = std::exchange(GlobalData::getGlobalData()->sitTableInfo, {});
  switch (request.kind) {
    case enSitTableInfo::SitThenReady:
      Log::info("SceneNetGame::onNetSitDown 用户在房间里站着，点击准备，坐下后自动发送准备命令");
      net->sendCommand(wire::Cmd::Ready);
      break;
    case enSitTableInfo::ChangeTable:
      Log::info("SceneNetGame::onNetSitDown 换桌成功");
      if (request.clearResult) {
        Log::info("点击换桌按钮，清除结算框");
        reset(true, true, true, true);
      } else {
        Log::info("游戏结束，另外2个玩家是机器人，自动换桌，不清除结算框");
      }
      break;
    case enSitTableInfo::None:
      if (!enteredBy(enEnterRoomType::Shake)) break;
      Log::info("成功坐下，发现是摇一摇房间");
      net->sendSeatingPrelude();
      break;
  }
  net->sendVersion();
  setUserStatus();
}

void SceneNetGame::onNetFirstScene() {
  showPlayLayout();
  // The snapshot of a hand that is under way has set its own clock, tips and open hands, which must stay.
  CGameView* view = CGameView::getGameView();
  hideTip();
  if (view->isFaPaiOver()) return;
  getLayerSmallCard()->hideSmallHandCard();
  getLayerMark()->hideTipLable();
  view->KillGameTimeCount();
}

void SceneNetGame::showPlayLayout() {
  Audio::playMusic("sound/gaming.ogg", true);
  getLayerHead()->setPlayPos();
  getGameMenu()->readyItem->setVisible(false);
}

void SceneNetGame::onNetUserScore(int32_t /*dbid*/, int32_t /*beans*/, int32_t /*score*/) {
  getLayerMark()->updateBean();
}

void SceneNetGame::onRecvUserPos(const CMD_GR_UserPos_Info& position) {
  NetUser* user = UserManager::getUserManager()->getUserByDBID(position.dwUserDBID);
  if (!user) return;
  user->longitude = position.dLongitude;
  user->latitude = position.dLatitude;
  user->distance =
      CommonFunction::get_distance(me().latitude, me().longitude, user->latitude, user->longitude);
  getLayerHead()->onNetUserStatus(user->getDBID());
}

void SceneNetGame::onNetRecvChatMsg(NetUser* speaker, const std::string& text) {
  if (SetConfig::getSetConfig()->getNoChat() || !speaker) return;
  Log::info("收到聊天消息:{}", text);
  if (text.empty() || text.find("系统消息") != std::string::npos) return Log::info("系统消息，屏蔽掉");

  const std::string line = speaker->getName() + "说:" + text;
  Log::info("聊天消息:{}", line);
  GameSound::getGameSound()->playDuanYu(text, speaker->chair);
  getLayerNetChat()->AddChatRecord(line);
  getLayerHead()->onChat(speaker->chair, text);
}

void SceneNetGame::onNetGameDisConnection() {
  leaveToRoomList();
}

void SceneNetGame::onPingTimeOut() {
  Log::info("SceneNetGame::update PING 超时，主动关闭服务器连接");
  NetManager::getNetManager()->closeEncTcpRoom();
  UserManager::getUserManager()->clearUserList();
  GlobalData::getGlobalData()->setReconnect(true);
  showConnectionLost(kLinkLostText);
}

void SceneNetGame::onRoomConnectTimeOut() {
  showConnectionLost(kLinkLostText);
}

void SceneNetGame::onReconnectTimeOut() {
  showConnectionLost("服务器连接未成功，我们正在努力帮您重新连接。");
}

void SceneNetGame::showConnectionLost(const std::string& text) {
  // No decision can reach the server now; the new link's first snapshot offers the turn again.
  CGameView::getGameView()->dropOwnTurn();
  hideTip();
  if (_wait.peek()) _wait->hide();
  getLayerMsgBoxOnConnectClose()->show(CommonFunction::retDiffStrBetweenAndroidAndWin32UnicodeUTF(text));
  setCursor_Reconnect(true);
}

void SceneNetGame::reconnect() {
  RoomManager* rooms = RoomManager::getRoomManager();
  rooms->enterType = enEnterRoomType::Reconnect;
  NetManager::getNetManager()->ConnectToRoom(rooms->lastRoom().address, rooms->lastRoom().port);
  // The played cards stay on show until the server's snapshot, which must then redraw them.
  getLayerOutCards()->trustNextRefresh();
  getWaitLayer()->begin({}, [this] { onReconnectTimeOut(); });
  getWaitLayer()->show();
}

void SceneNetGame::finishReconnect() {
  Log::info("SceneNetGame::onNetUserStatus 设置断线重新连接标志为False");
  getWaitLayer()->hide();
  GlobalData::getGlobalData()->isReconnect = false;
  // A hand still running goes on as it was, auto-play included; the server's next snapshot redraws it.
  if (me().status != wire::kUserPlaying) reset(true, true, true, true);
  setUserStatus();
}

void SceneNetGame::checkIsReConnect() {
  CGameView* view = CGameView::getGameView();
  if (me().status != wire::kUserPlaying) return view->clear();

  Log::info("SceneNetGame::checkIsReConnect 设置断线重新连接标志为false");
  GlobalData::getGlobalData()->isReconnect = false;
  showPlayLayout();
  // What the controller knew of the hand stands until the server's snapshot arrives, but not its turn,
  // which the lost link offered.
  view->dropOwnTurn();
  const int state = view->m_sEnvironment.nGameState;
  if (state == enGame_Double || state == enGame_OutCard) getLayerHead()->setLord();
  getLayerSmallCard()->setDiPai(view->m_sEnvironment.lstDiPai);
  getLayerMark()->setLaizi(true);
  view->OnBtnAutoCancel();
  getLayerDelegate()->CloseDelegate();
}

void SceneNetGame::onSystemResume() {
  Log::info("SceneNetGame::onSystemResume");
  GameSound::getGameSound()->setIsPlayEffect(false, kMuteAfterResumeSeconds);
  if (NetManager::getNetManager()->isRoomLinkLost()) {
    resumeSound();  // A timer would go with this screen.
    return leaveToRoomList();
  }
  scheduleOnce("DelayResumeSound", kResumeSoundSeconds, [] {
    Log::info("SceneNetGame::DelayResumeSound");
    resumeSound();
  });
  getLayerTimer()->onResume();
}

}  // namespace landlord
