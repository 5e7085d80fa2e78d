// The table screen's life: building, entering, each frame, resetting and leaving.
#include "table/screen/SceneNetGame.h"

#include "core/Canvas.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/UserManager.h"
#include "core/store/SetConfig.h"
#include "core/util/UseTimeLog.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "net/PingManager.h"
#include "table/controller/CGameView.h"
#include "table/controller/TipPoints.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerFaPai.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/cards/LayerOutCards.h"
#include "table/layers/cards/LayerSmallCard.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/notices/LayerMission.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/KeyTips.h"
#include "ui/Backdrop.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/Modal.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

// The constructor loads these before it makes any sprite, since the desk and the layers name their
// frames without a file path.
constexpr const char* kSheets[] = {"Image/gamedesk/desk.plist", "Image/animation/animation1.plist",
                                   "Image/cards/card.plist", "Image/cards/card1.plist",
                                   "Image/add/add.plist"};

}  // namespace

// The dispatcher and the controller learn of the table only after its constructor has built the
// first layers. The controller holds a plain pointer, which withdrawFromController() takes back.
Ref<Scene> SceneNetGame::scene() {
  Ref<Scene> scene = Scene::create();
  scene->setTag(UI_Game);
  SceneNetGame* table = scene->addChild(create(), 1, UI_Game);
  MessageDelegate::getMessageDelegate()->setScene(table, UI_Game);
  CGameView::getGameView()->_pUI = table;
  Log::debug("SceneNetGame::scene  CGameView::getGameView()->_pUI = {}", static_cast<const void*>(table));
  return scene;
}

Ref<SceneNetGame> SceneNetGame::create() {
  return make<SceneNetGame>();
}

SceneNetGame::SceneNetGame() {
  Navigation::IsGlobalInvokeFromSceneNetRoom = true;
  UseTimeLog::start("初始化SceneNetGame");
  for (const char* sheet : kSheets) SpriteFrameCache::loadSheet(sheet);
  setKeysEnabled(true);
  scheduleUpdate();

  addDesk();
  _hand = addChild(HandSprite::create(), kDepthHand);
  _keyTips = addChild(KeyTips::create(), kDepthKeyTips);
  _toast = addChild(TipItem::create(), ptp(kTipCentre), kDepthToast);
  // Getters make their layer on first use, so these calls build the listed layers now and not in
  // the middle of a hand. The other layers wait until something asks for them.
  getLayerHead();
  getGameMenu();
  getLayerMark()->updateBean();
  getGameOperation();
  getLayerSmallCard();
  getLayerFaPai();
  getLayerSysMsg();
  getLayerMsgBoxChooseLaizi();
  // Made ahead like the others, but kept closed until it is wanted.
  getLayerMission()->Hide();

  Audio::setMusicVolume(SetConfig::getSetConfig()->getMusicVol());
  Audio::setEffectsVolume(SetConfig::getSetConfig()->getEffectVol());
  UseTimeLog::end("初始化SceneNetGame");
}

SceneNetGame::~SceneNetGame() {
  withdrawFromController();
}

// Runs on exit and again in the destructor. The comparison makes the second call harmless and
// leaves the pointer alone if another table has already registered itself.
void SceneNetGame::withdrawFromController() {
  CGameView* view = CGameView::getGameView();
  if (view->_pUI == this) view->_pUI = nullptr;
}

void SceneNetGame::addDesk() {
  addChild(makeBackdrop("Image/background/bg_03.png"));
  const auto addStrip = [this](const char* frame, Point anchor, Point position) {
    Sprite* strip = addChild(Sprite::create(frame), position, kDepthDesk);
    strip->setAnchor(anchor);
    // Only the width is stretched: a window 1.25 times as wide as the design stretches the strip
    // by 1.25, while its height stays.
    strip->setScaleX(winSize().width / kDesignSize.width);
  };
  addStrip("deskbacktop.png", kAnchorTopLeft, ptp(0, 0));
  addStrip("deskbottom.png", kAnchorBottomLeft, {});
}

// The search starts at the parent, so passing the table itself does not find that table.
SceneNetGame* SceneNetGame::of(const Node& node) {
  for (Node* above = node.parent(); above; above = above->parent())
    if (auto* table = dynamic_cast<SceneNetGame*>(above)) return table;
  return nullptr;
}

void SceneNetGame::onEnter() {
  Log::info("SceneNetGame::onEnter");
  NetUser* me = NetUser::getMyNetUser();
  me->clearStatus();
  // An out-of-range chair is stored as kNoChair. This precedes setUserStatus() so that the seating
  // code finds the controller's chair already set.
  CGameView::getGameView()->m_myChair = isChair(me->chair) ? me->chair : kNoChair;
  setUserStatus();

  NetManager::getNetManager()->sendVersion();
  NetManager::getNetManager()->sendEnableLookOn();
  UseTimeLog::end("坐下");
  checkIsReConnect();
  UseTimeLog::end("切换游戏界面");

  showEntryNotices();
  placeHand();
  // The handler captures this, so onExit() has to remove it before the table goes away.
  Navigation::setSystemResumeHandler([this] { onSystemResume(); });
}

// Detaches the table from the callbacks and then clears what belonged to this room: pending sound,
// user list, set-aside beans, rule and match data. The next table would otherwise start with the
// old match.
void SceneNetGame::onExit() {
  Navigation::setSystemResumeHandler({});
  withdrawFromController();
  GameSound::getGameSound()->stopSoundReq();
  UserManager::getUserManager()->clearUserList();
  UserManager::getUserManager()->restoreRealBeans();
  GlobalData::getGlobalData()->roomRule = 0;
  GlobalData::getGlobalData()->matchInfo = {};
}

void SceneNetGame::update(float /*seconds*/) {
  if (PingManager::getPingManager()->isPingTimeOut()) onPingTimeOut();
  getLayerMark()->update();
  pollShake();
  // Repeated each frame because the hand must follow its button as that appears, vanishes or gets
  // covered.
  placeHand();
}

void SceneNetGame::pollShake() {
  YaoYiYaoInfo& shake = GlobalData::getGlobalData()->shake;
  if (shake.status != YaoYiYaoInfo::Status::Located) return;
  // The result is consumed before the checks below, so a shake that is not for the box, or comes
  // when no result is shown, is dropped and not tried again next frame.
  shake.status = YaoYiYaoInfo::Status::Idle;
  if (shake.argument != kShakeOpensBox) return;
  Log::info("开宝箱回调");
  if (!isResultShown()) return;
  Log::info("开宝箱回调,打开箱子");
  getGameResult()->openBox();
}

bool SceneNetGame::isCovered() const {
  return topModal(*this) != nullptr;
}

// Clears the layers first, then the controller's state, and offers ready last, so that the offer
// is made on a table already cleared. The flags spare what must survive: the other players' heads,
// the open hands or the current layout.
void SceneNetGame::reset(bool clearOthers, bool showReady, bool hideOpenHands, bool waitingLayout) {
  LayerHead* heads = getLayerHead();
  if (clearOthers) heads->clearOtherPlayer();
  heads->clear();
  if (waitingLayout) heads->setPos();

  LayerMark* mark = getLayerMark();
  // Hiding also puts the multiple back to 1.
  mark->setDifen(false);
  mark->setLaizi(false);
  mark->hideTip();
  mark->hideTipLable();

  getLayerSmallCard()->hideDiPai();
  if (hideOpenHands) getLayerSmallCard()->hideSmallHandCard();
  getLayerFaPai()->cancel();
  getLayerAnimation()->clear();
  getLayerDelegate()->CloseDelegate();
  getLayerMyCards()->InitForReady();
  getLayerOutCards()->InitForReady();
  getLayerBid()->clear();
  // peek() is tested first, since getGameResult() would make the layer merely to hide it.
  if (_result.peek()) _result->hide();

  CGameView* view = CGameView::getGameView();
  view->endDecision();
  view->clear();
  hideTip();
  if (showReady) {
    offerReady();
    startCountdownIfLast();
  }
}

// All four flags are set, so the other heads go, the waiting layout returns and ready is offered
// again. The room link stays open, unlike in leaveToRoomList().
void SceneNetGame::standUp() {
  Log::info("SceneNetGame::standUp");
  NetManager::getNetManager()->sendUserExit();
  reset(true, true, true, true);
}

void SceneNetGame::leaveToRoomList() {
  NetManager::getNetManager()->closeEncTcpRoom();
  // onExit() restores the beans as well; here it happens before the room list is built.
  UserManager::getUserManager()->restoreRealBeans();
  Navigation::goTo(UI_Room);
}

void SceneNetGame::showTip(const std::string& text, int seconds, Point point, bool highlight) {
  _toast->show(text, seconds, 1, 1, highlight, false);
  // Both coordinates must be non-zero, so {640, 0} does not move the toast.
  if (point.x != 0 && point.y != 0) _toast->setPosition(point);
}

void SceneNetGame::hideTip() {
  _toast->hide();
}

}  // namespace landlord
