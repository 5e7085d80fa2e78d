#include "hall/LayerRoomNew.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/rooms/RoomManager.h"
#include "engine/Director.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "hall/Coverable.h"
#include "hall/LayerOfRoomItem.h"
#include "hall/SceneNetRoom.h"
#include "shop/LayerShopWithScene.h"
#include "ui/LayerRoomBase.h"
#include "ui/animation/HandSprite.h"
#include "ui/dialogs/LayerMsgBoxTip.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr enStationArea kArea = enStationArea::Normal;

constexpr int kTilesPerPage = 3;
constexpr Size kStripSize{978, 390};
constexpr float kTileStep = 318;
constexpr float kFirstPageMargin = 17, kLaterPageMargin = 10;
constexpr float kPageTurnSeconds = 0.2f;
/// Where the hand stands on the tiles of a page.
constexpr Point kTileFocusPoints[kTilesPerPage] = {{533, 406}, {851, 406}, {1170, 406}};

struct Button {
  const char* widget;
  Point focusPoint;
  void (LayerRoomNew::*click)();
};
/// By target, from the head on.
constexpr Button kButtons[] = {{"touXiangButton", {213, 250}, &LayerRoomNew::touchHeadButtonEvent},
                               {"shopButton", {224, 684}, &LayerRoomNew::chongZhiClick},
                               {"huoDongButton", {436, 684}, &LayerRoomNew::huodongClick},
                               {"xuanXiuButton", {650, 684}, &LayerRoomNew::VoteClick},
                               {"enterButton", {978, 684}, &LayerRoomNew::quickEnterClick},
                               {"returnButton", {1180, 684}, &LayerRoomNew::returnClick}};

/// The value of the hall's notice switch that asks for the notice to be shown.
constexpr int kNoticeUnasked = 1;

constexpr int kDepthToast = 3;
constexpr int kDepthTipBox = 4;
constexpr int kDepthCursor = 5;
constexpr int kDepthTopToast = 8;

/// From 1 for the first of `count` station buttons; 0 for any other tag.
int stationOfTag(int tag, int count) {
  constexpr int kTagBeforeFirst = 1000;
  return tag > kTagBeforeFirst && tag <= kTagBeforeFirst + count ? tag - kTagBeforeFirst : 0;
}

void playClick() {
  GameSound::getGameSound()->playClick();
}

/// The station that suits the player's beans; but the last room while a hand there may still run.
void enterQuickChoice() {
  RoomManager* rooms = RoomManager::getRoomManager();
  if (GlobalData::getGlobalData()->isReconnect)
    rooms->enterReconnectRoom();
  else
    rooms->quickEnterRoom(rooms->area);
}

}  // namespace

Ref<LayerRoomNew> LayerRoomNew::create(SceneNetRoom& screen) {
  return make<LayerRoomNew>(screen);
}

LayerRoomNew::LayerRoomNew(SceneNetRoom& screen)
    : _screen(screen),
      uiLayer(addChild(make<Coverable<Layout>>(coverTest(), "Image/hallListPageView.json"))),
      tipItem(addChild(TipItem::create(), winSize().centre(), kDepthToast)),
      tipItemTop(addChild(TipItem::create(), winSize().centre(), kDepthTopToast)),
      cursor(addChild(HandSprite::create(), kDepthCursor)),
      msgBoxTip(*this, kDepthTipBox) {
  for (int target = 0; target < kHead; ++target)
    focusPoints[target] = kTileFocusPoints[target % kTilesPerPage];
  for (int target = kHead; target <= kReturn; ++target) {
    const Button& button = kButtons[target - kHead];
    uiLayer->widget<MenuItem>(button.widget).setCallback([this, click = button.click] { (this->*click)(); });
    focusPoints[target] = button.focusPoint;
  }
  for (const char* name :
       {"header", "shopButton", "huoDongButton", "xuanXiuButton", "enterButton", "returnButton"})
    uiLayer->widget(name).setScale(fitScale());
  reset();
  setScollview();
  show();
}

std::function<bool()> LayerRoomNew::coverTest() const {
  return [&screen = _screen] { return screen.isListCovered(); };
}

void LayerRoomNew::reset() {
  fillPlayerHeader(*uiLayer);
}

bool LayerRoomNew::isVoteWanted() {
  return CommonFunction::getChannel() == Channel::kVote && !GlobalData::getGlobalData()->voted;
}

void LayerRoomNew::show() {
  setVisible(true);
  setFocus(kQuickEnter);
  uiLayer->widget("voteTipsSprite").setVisible(isVoteWanted());
}

void LayerRoomNew::ShowNotice() {
  GlobalData& global = *GlobalData::getGlobalData();
  if (global.noticeKind == kNoticeUnasked && !std::exchange(global.noticeShown, true))
    msgBoxTip->show(global.notice);
}

// The tiles.

void LayerRoomNew::setScollview() {
  const std::vector<StationEx> stations = RoomManager::getRoomManager()->getStationEx(kArea);
  const int count = static_cast<int>(stations.size());
  const int pages = (count + kTilesPerPage - 1) / kTilesPerPage;

  // The layout marks the strip's centre, about which it shrinks on a narrow canvas.
  scrollView = addChild(make<Coverable<ScrollView>>(coverTest(), kStripSize, pages));
  scrollView->setAnchor(kAnchorBottomLeft);
  scrollView->setScale(fitScale());
  scrollView->setPosition(uiLayer->widget("roomListScrollView").position() -
                          kStripSize.centre() * fitScale());
  scrollView->onSwipe = [this](int page) { followSwipe(page); };

  for (int index = 0; index < count; ++index) {
    const int page = index / kTilesPerPage;
    const float x = kStripSize.width * page + (page == 0 ? kFirstPageMargin : kLaterPageMargin) +
                    kTileStep * (index % kTilesPerPage);
    const auto tile =
        LayerOfRoomItem::create(stations[index], make<Coverable<Menu>>(coverTest()), enterQuickChoice);
    _tiles.push_back(scrollView->container()->addChild(tile, {x, 0}));
  }
}

void LayerRoomNew::setPageIndex() {
  // The offset of the page being left, which is the page the last turn or swipe went to: the strip may still
  // be sliding there, and halfway it would count as the page on its other side.
  constexpr float kFirstPageEdge = -500;
  const float leftPageOffset = -kStripSize.width * static_cast<float>(pageIndex - 1);
  const bool leavingFirstPage = leftPageOffset > kFirstPageEdge;
  const auto light = [this](const char* dot, bool lit) {
    uiLayer->widget<Sprite>(dot).setFrame(lit ? "pageselectfocus.png" : "pageselect.png");
  };
  light("firstPageSprite", !leavingFirstPage);
  light("SecondPageSprite", leavingFirstPage);
}

void LayerRoomNew::turnPage(int step) {
  setPageIndex();
  pageIndex += step;
  // To the page's own offset, so that turns that follow each other faster than the strip moves, or a swipe
  // before them, cannot leave the strip between pages.
  scrollView->scrollToPage(pageIndex - 1, kPageTurnSeconds);
}

// The focus.

int LayerRoomNew::focusOfStation(int station) {
  return station < kHead ? station : station - kHead + kLaterTiles;
}

int LayerRoomNew::stationOfFocus(int target) {
  if (target < kHead) return target;
  return target >= kLaterTiles ? target - kLaterTiles + kHead : -1;
}

void LayerRoomNew::setFocus(int target) {
  focusIndex = target;
  const int station = stationOfFocus(target);
  // The strip and the buttons keep their size on a wider canvas, so the hand keeps its design distance
  // from the centre of what it points at. Up to the canvas's width that is where `ptp` puts it.
  const Node& marked = uiLayer->widget(station >= 0 ? "roomListScrollView" : kButtons[target - kHead].widget);
  const float markedX = convertToNodeSpace(marked.parent()->convertToWorldSpace(marked.position())).x;
  const Point point = focusPoints[station >= 0 ? station % kTilesPerPage : target];
  cursor->setPosition(std::trunc(markedX + (point.x - markedX / changeDX(1)) * fitScale()),
                      std::trunc(ptp(point).y));
  for (int index = 0; index < std::ssize(_tiles); ++index) _tiles[index]->setFocused(index == station);
}

void LayerRoomNew::followSwipe(int page) {
  // Else the hand would mark a tile of the page in view while Enter entered one of the page that was left.
  pageIndex = page + 1;
  const int station = stationOfFocus(focusIndex);
  if (station < 0) return;
  const int lastStation = static_cast<int>(_tiles.size()) - 1;
  setFocus(focusOfStation(std::min(page * kTilesPerPage + station % kTilesPerPage, lastStation)));
}

void LayerRoomNew::keyArrowClicked(Key arrow) {
  // The tiles of a page stand by its number, not by the strip. Pages beyond the fourth are walked as the
  // first four are.
  const int stations = std::ssize(RoomManager::getRoomManager()->getStationEx(kArea));
  const int firstOfPage = kTilesPerPage * (pageIndex - 1);
  const int station = stationOfFocus(focusIndex);
  const int column = station % kTilesPerPage;
  int target = focusIndex;
  switch (arrow) {
    case Key::Left:
      if (station == 0) {
        target = kHead;
      } else if (station > 0) {
        target = focusOfStation(station - 1);
        if (column == 0) turnPage(-1);
      } else if (focusIndex > kShop) {
        --target;
      }
      break;
    case Key::Up:
      if (focusIndex > kHead && focusIndex <= kReturn && pageIndex >= 1) target = focusOfStation(firstOfPage);
      break;
    case Key::Right:
      if (focusIndex == kHead) {
        // As Up from the buttons: the tile under the hand, also after a swipe has turned the strip.
        target = focusOfStation(firstOfPage);
      } else if (focusIndex > kHead && focusIndex < kReturn) {
        ++target;
      } else if (station >= 0 && column + 1 < kTilesPerPage) {
        if (stations > firstOfPage + column + 1) target = focusOfStation(station + 1);
      } else if (station >= 0 && stations > kTilesPerPage * pageIndex) {
        target = focusOfStation(station + 1);
        turnPage(1);
      }
      break;
    case Key::Down:
      if (station >= 0 || focusIndex == kHead) target = kQuickEnter;
      break;
    default: break;
  }
  setFocus(target);
}

void LayerRoomNew::keyEnterClicked() {
  const int station = stationOfFocus(focusIndex);
  if (station < 0) {
    const auto click = kButtons[focusIndex - kHead].click;
    return (this->*click)();
  }
  playClick();
  if (station < std::ssize(RoomManager::getRoomManager()->getStationEx(kArea)))
    RoomManager::getRoomManager()->enterRoom(kArea, station);
}

// The buttons.

void LayerRoomNew::showNotOpenYet() {
  tipItemTop->show(LayerShopWithScene::kComingSoon);
}

void LayerRoomNew::touchHeadButtonEvent() {
  clickHead();
}

void LayerRoomNew::clickHead() {
  playClick();
  _screen.showLayerPersonalInformation();
}

void LayerRoomNew::chongZhiClick() {
  if (!CommonFunction::IsDoShowShopLayer()) return showNotOpenYet();
  playClick();
  _screen.showLayerShopWithScene();
}

void LayerRoomNew::huodongClick() {
  playClick();
  CommonFunction::GetExchangeGoodsInfo();
  CommonFunction::GetExChangGoodsRecord();
  _screen.showLayerExchange();
}

void LayerRoomNew::VoteClick() {
  playClick();
  if (CommonFunction::getChannel() == Channel::kVote)
    CommonFunction::huoDong();
  else
    showNotOpenYet();
}

void LayerRoomNew::quickEnterClick() {
  playClick();
  if (!GlobalData::getGlobalData()->voted)
    CommonFunction::GetVoteBeautifulStatus(NetUser::getMyNetUser()->getDBID());
  enterQuickChoice();
}

void LayerRoomNew::returnClick() {
  playClick();
  Navigation::goTo(UI_Menu);
}

void LayerRoomNew::touchstationItemButtonEvent(int tag) {
  const int index = scrollView->page() * kTilesPerPage + stationOfTag(tag, kTilesPerPage - 1);
  RoomManager::getRoomManager()->enterRoom(kArea, index);
}

void LayerRoomNew::touchstationItemButtonEventByScrollview(int tag) {
  RoomManager::getRoomManager()->enterRoom(kArea, stationOfTag(tag, 2 * kTilesPerPage - 1));
}

}  // namespace landlord
