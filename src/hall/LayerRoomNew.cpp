#include "hall/LayerRoomNew.h"

#include <algorithm>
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
constexpr Button kButtons[] = {{"touXiangButton", {213, 250}, &LayerRoomNew::clickHead},
                               {"shopButton", {224, 684}, &LayerRoomNew::chongZhiClick},
                               {"huoDongButton", {436, 684}, &LayerRoomNew::huodongClick},
                               {"xuanXiuButton", {650, 684}, &LayerRoomNew::VoteClick},
                               {"enterButton", {978, 684}, &LayerRoomNew::quickEnterClick},
                               {"returnButton", {1180, 684}, &LayerRoomNew::returnClick}};

/// The value of the hall's notice switch that asks for the notice to be shown.
constexpr int kNoticeUnasked = 1;

constexpr int kDepthToast = 3;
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
      _layout(addChild(make<Coverable<Layout>>(coverTest(), "Image/hallListPageView.json"))),
      _tipItem(addChild(TipItem::create(), winSize().centre(), kDepthToast)),
      _tipItemTop(addChild(TipItem::create(), winSize().centre(), kDepthTopToast)),
      _cursor(addChild(HandSprite::create(), kDepthCursor)) {
  for (const Button& button : kButtons)
    _layout->widget<MenuItem>(button.widget).setCallback([this, click = button.click] { (this->*click)(); });
  for (const char* name :
       {"header", "shopButton", "huoDongButton", "xuanXiuButton", "enterButton", "returnButton"})
    _layout->widget(name).setScale(fitScale());
  reset();
  setScollview();
  show();
}

std::function<bool()> LayerRoomNew::coverTest() const {
  return [&screen = _screen] { return screen.isListCovered(); };
}

void LayerRoomNew::reset() {
  fillPlayerHeader(*_layout);
}

bool LayerRoomNew::isVoteWanted() {
  return CommonFunction::getChannel() == Channel::kVote && !GlobalData::getGlobalData()->voted;
}

void LayerRoomNew::show() {
  setVisible(true);
  setFocus(kQuickEnter);
  _layout->widget("voteTipsSprite").setVisible(isVoteWanted());
}

void LayerRoomNew::ShowNotice() {
  GlobalData& global = *GlobalData::getGlobalData();
  if (global.noticeKind == kNoticeUnasked && !std::exchange(global.noticeShown, true))
    _screen.getLayerMsgBoxTip()->show(global.notice);
}

// The tiles.

void LayerRoomNew::setScollview() {
  const std::vector<StationEx> stations = RoomManager::getRoomManager()->getStationEx(kArea);
  const int count = std::min<int>(std::ssize(stations), kHead);
  const int pages = (count + kTilesPerPage - 1) / kTilesPerPage;

  // The layout marks the strip's centre, about which it shrinks on a narrow canvas.
  _scrollView = addChild(make<Coverable<ScrollView>>(coverTest(), kStripSize, pages));
  _scrollView->setAnchor(kAnchorBottomLeft);
  _scrollView->setScale(fitScale());
  _scrollView->setPosition(_layout->widget("roomListScrollView").position() -
                           kStripSize.centre() * fitScale());
  _scrollView->onSwipe = [this](int page) { followSwipe(page); };

  for (int index = 0; index < count; ++index) {
    const int page = index / kTilesPerPage;
    const float x = kStripSize.width * page + (page == 0 ? kFirstPageMargin : kLaterPageMargin) +
                    kTileStep * (index % kTilesPerPage);
    const auto tile =
        LayerOfRoomItem::create(stations[index], make<Coverable<Menu>>(coverTest()), enterQuickChoice);
    _tiles.push_back(_scrollView->container()->addChild(tile, {x, 0}));
  }
  for (const char* dot : {"firstPageSprite", "SecondPageSprite"}) _layout->widget(dot).setVisible(pages > 1);
}

void LayerRoomNew::followSwipe(int page) {
  const int lastTile = static_cast<int>(_tiles.size()) - 1;
  setFocus(_focus < kHead ? std::min(page * kTilesPerPage + _focus % kTilesPerPage, lastTile) : _focus);
}

void LayerRoomNew::setPageIndex() {
  const auto light = [this](const char* dot, bool lit) {
    _layout->widget<Sprite>(dot).setFrame(lit ? "pageselectfocus.png" : "pageselect.png");
  };
  light("firstPageSprite", _scrollView->page() == 0);
  light("SecondPageSprite", _scrollView->page() != 0);
}

// The focus.

int LayerRoomNew::targetAfter(Key arrow) const {
  const bool onTile = _focus < kHead;
  const bool onButton = _focus > kHead;
  switch (arrow) {
    case Key::Left:
      if (_focus == 0) return kHead;
      return onTile || _focus > kShop ? _focus - 1 : _focus;
    case Key::Right:
      if (_focus == kHead) return 0;
      return (onTile ? _focus + 1 < std::ssize(_tiles) : _focus < kReturn) ? _focus + 1 : _focus;
    case Key::Up: return onButton ? _scrollView->page() * kTilesPerPage : _focus;
    case Key::Down: return onButton ? _focus : kQuickEnter;
    default: return _focus;
  }
}

void LayerRoomNew::setFocus(int target) {
  _focus = target;
  if (target < kHead) {
    const int page = target / kTilesPerPage;
    if (page != _scrollView->page()) _scrollView->scrollToPage(page, kPageTurnSeconds);
    // The strip keeps its shape on every canvas, so the hand keeps its distance from the strip's centre.
    const Point point = kTileFocusPoints[target % kTilesPerPage];
    const float stripX = _layout->widget("roomListScrollView").position().x;
    _cursor->setPosition(stripX + (point.x - stripX / changeDX(1)) * fitScale(), ptp(point).y);
  } else {
    _cursor->setPosition(ptp(kButtons[target - kHead].focusPoint));
  }
  for (int index = 0; index < std::ssize(_tiles); ++index) _tiles[index]->setFocused(index == target);
  setPageIndex();
}

void LayerRoomNew::keyArrowClicked(Key arrow) {
  setFocus(targetAfter(arrow));
}

void LayerRoomNew::keyEnterClicked() {
  if (_focus >= kHead) {
    const auto click = kButtons[_focus - kHead].click;
    return (this->*click)();
  }
  playClick();
  if (_focus < std::ssize(_tiles)) RoomManager::getRoomManager()->enterRoom(kArea, _focus);
}

// The buttons.

void LayerRoomNew::showNotOpenYet() {
  _tipItemTop->show(LayerShopWithScene::kComingSoon);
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
  const int index = _scrollView->page() * kTilesPerPage + stationOfTag(tag, kTilesPerPage - 1);
  RoomManager::getRoomManager()->enterRoom(kArea, index);
}

void LayerRoomNew::touchstationItemButtonEventByScrollview(int tag) {
  RoomManager::getRoomManager()->enterRoom(kArea, stationOfTag(tag, 2 * kTilesPerPage - 1));
}

}  // namespace landlord
