/*
 * Draws the older station list and moves a hand cursor over its head, tiles and buttons. One
 * number, the focus target, ties it together: arrow keys compute a new target, setFocus places the
 * hand and turns the list to match, and Enter acts on the target. A drag works the other way
 * round, from the page to the focus. Taps and keys pass the same test that nothing covers the
 * list, and several buttons hand their work to the present station list.
 */
#include "hall/older/LayerRoom.h"

#include <algorithm>

#include "account/panel/UserInfo.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "engine/Director.h"
#include "hall/Coverable.h"
#include "hall/LayerRoomNew.h"
#include "hall/SceneNetRoom.h"
#include "hall/older/LayerNetRoomList.h"
#include "shop/LayerActive.h"
#include "shop/LayerShopWithScene.h"
#include "ui/animation/HandSprite.h"
#include "ui/controls/AnimationButton.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/controls/TableLayer.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr enStationArea kArea = enStationArea::Normal;
constexpr int kTilesPerPage = StationList::kTilesPerPage;

// As fractions of the window.
constexpr Rect kTabArea{0.21876f, 0.125f, 0.7648f, 0.717f};
constexpr float kListMargin = 0.01f;

// These points are in design coordinates and go through ptp before use. The tiles need just three,
// since each page shows its tiles in the same columns.
constexpr Point kHeadFocusPoint{213, 250};
constexpr Point kTileFocusPoints[kTilesPerPage] = {{533, 406}, {851, 406}, {1170, 406}};
constexpr Point kVoteBadgeAt{544, 577};

// Taps and the Enter key both call `click`, so a button acts alike either way. The table below is
// indexed by target - kShop; its order must follow the enum, as kQuickEnter (16) finds entry 3.
struct Button {
  const char* frames;  ///< With "0.png" and, pressed, "1.png".
  Point at;
  Point focusPoint;
  void (LayerRoom::*click)();
};
/// By target, from the shop on.
constexpr Button kButtons[] = {{"shop", {148, 624}, {224, 684}, &LayerRoom::ZHIFUClick},
                               {"huodong", {360, 624}, {436, 684}, &LayerRoom::huodongClick},
                               {"mm_btnVote", {572, 624}, {650, 684}, &LayerRoom::VoteClick},
                               {"quickenter", {940, 636}, {978, 684}, &LayerRoom::quickEnterClick},
                               {"return", {1150, 636}, {1180, 684}, &LayerRoom::returnClick}};
constexpr int kQuickEnterFrames = 5;

constexpr int kDepthStations = 1, kDepthButtons = 2, kDepthVoteBadge = 3, kDepthCursor = 5;
constexpr int kListTouchPriority = 0;

int stationCount() {
  return static_cast<int>(RoomManager::getRoomManager()->getStationEx(kArea).size());
}

// Targets 1 to 12 are tiles. The focus can't reach a station beyond the twelfth, which is entered
// by touch.
bool isTile(int target) {
  return target >= LayerRoom::kFirstTile && target < LayerRoom::kShop;
}

}  // namespace

Ref<LayerRoom> LayerRoom::create(SceneNetRoom& screen) {
  return make<LayerRoom>(screen);
}

// show comes last because it uses the tabs, the badge, the cursor and the pages made before it.
LayerRoom::LayerRoom(SceneNetRoom& screen)
    : _screen(screen), _cursor(addChild(HandSprite::create(), kDepthCursor)) {
  SpriteFrameCache::loadSheet("Image/olderroom/olderroom.plist");
  addButtons();
  addStations();
  show();
}

void LayerRoom::addButtons() {
  Menu* menu = addChild(Menu::create(), kDepthButtons);
  for (const Button& button : kButtons) {
    const std::string frames = button.frames;
    const std::string normal = frames + "0.png", pressed = frames + "1.png";
    // Capturing the entry by reference is sound because kButtons has static storage and outlives
    // the buttons. The reach test runs at the tap, not when the button is made.
    const auto click = [this, &button] {
      if (isInReach()) (this->*button.click)();
    };
    Node* node = nullptr;
    if (button.click == &LayerRoom::quickEnterClick)
      node =
          addChild(AnimationButton::create(normal, pressed, frames, kQuickEnterFrames, click), kDepthButtons);
    else
      node = menu->addChild(FrameImageMenuItem::itemFromNormalImageFrame(normal, pressed, click));
    node->setPosition(ptp(button.at));
    node->setScale(fitScale());
  }
  _voteBadge = addChild(Sprite::create("mm_btnVote_Tips.png"), ptp(kVoteBadgeAt), kDepthVoteBadge);
}

void LayerRoom::addStations() {
  const auto [width, height] = winSize();
  const Rect area{kTabArea.x * width, kTabArea.y * height, kTabArea.width * width, kTabArea.height * height};
  const float margin = kListMargin * width;
  // The clip is the tab area less a margin on either side. In a window 1280 wide the area is about
  // 979, the margin 12.8 and the clip about 953.
  const Rect clip{area.x + margin, area.y, area.width - 2 * margin, area.height};
  // The wrapper gets a condition to ask later, so the list notices a dialog that opens after it
  // was built.
  const auto pages = make<Coverable<LayerNetRoomList>>([this] { return !isInReach(); }, clip, kArea);
  _pages = pages.get();
  _tabs = addChild(TableLayer::create(area.width, area.height, area.centre()), kDepthStations);
  _tabs->addPage("wulaiziqu", pages);
  _pages->registerTouches(kListTouchPriority, true);
  _pages->onSwipe = [this](int page) { followSwipe(page); };
}

void LayerRoom::show() {
  _tabs->setIsEnable(true);
  setVisible(true);
  setFocus(kQuickEnter);
  _voteBadge->setVisible(LayerRoomNew::isVoteWanted());
}

// The tabs are switched off as well as hidden, and show has to switch them on again.
void LayerRoom::hide() {
  _tabs->setIsEnable(false);
  setVisible(false);
}

void LayerRoom::ShowNotice() {
  _screen.getLayerRoomNew()->ShowNotice();
}

// The focus.

bool LayerRoom::isInReach() const {
  return isVisible() && !_screen.isListCovered();
}

int LayerRoom::targetAfter(Key arrow) const {
  const bool onButton = _focus >= kShop;
  // Five stations give min(1 + 5, 13) - 1 = 5 as the last tile, and twenty give 12. An empty area
  // still counts as one, so the result stays a tile and never falls to the head.
  const int lastTile = std::min(kFirstTile + std::max(stationCount(), 1), int{kShop}) - 1;
  switch (arrow) {
    case Key::Left: return std::max(_focus - 1, int{onButton ? kShop : kHead});
    case Key::Right: return std::min(_focus + 1, onButton ? int{kReturn} : lastTile);
    // Up leads to the first tile of the page in view: page 1 gives 1 + 3 = 4. The cap holds it to
    // a tile that can take the focus.
    case Key::Up: return onButton ? std::min(kFirstTile + _pages->page() * kTilesPerPage, lastTile) : _focus;
    case Key::Down: return onButton ? _focus : kQuickEnter;
    default: return _focus;
  }
}

void LayerRoom::setFocus(int target) {
  _focus = target;
  if (!isTile(target))
    return _cursor->setPosition(ptp(target == kHead ? kHeadFocusPoint : kButtons[target - kShop].focusPoint));

  const int station = target - kFirstTile;
  _cursor->setPosition(ptp(kTileFocusPoints[station % kTilesPerPage]));
  // A swipe may have left the list any number of pages away.
  const int turns = station / kTilesPerPage - _pages->page();
  for (int turn = 0; turn < turns; ++turn) _pages->NextPage();
  for (int turn = 0; turn > turns; --turn) _pages->PrevPage();
  if (turns != 0) _pages->Move();
}

void LayerRoom::followSwipe(int page) {
  // Else the hand would mark a tile of the page in view while Enter entered one of the page that was left.
  if (!isTile(_focus)) return;
  const int column = (_focus - kFirstTile) % kTilesPerPage;
  const int lastStation = std::min(stationCount(), kShop - kFirstTile) - 1;
  // A short last page may lack the column. With five stations, a swipe from station 2 to page 1
  // asks for 3 + 2 = 5 and is held to station 4.
  setFocus(kFirstTile + std::min(page * kTilesPerPage + column, lastStation));
}

void LayerRoom::keyArrowClicked(Key arrow) {
  if (isInReach()) setFocus(targetAfter(arrow));
}

void LayerRoom::keyEnterClicked() {
  if (!isInReach()) return;
  // A dialog that this key opens must not act on it too.
  consumeKey();
  // Targets that are neither head nor tile index the button table. The last test is needed because
  // an empty area still lets the focus rest on the first tile.
  if (_focus == kHead)
    clickHead();
  else if (!isTile(_focus))
    std::invoke(kButtons[_focus - kShop].click, this);
  else if (_focus - kFirstTile < stationCount())
    RoomManager::getRoomManager()->enterRoom(kArea, _focus - kFirstTile);
}

// The buttons. Three of them do just what the present station list's do.

void LayerRoom::huodongClick() {
  _screen.getLayerRoomNew()->huodongClick();
}

void LayerRoom::quickEnterClick() {
  _screen.getLayerRoomNew()->quickEnterClick();
}

void LayerRoom::returnClick() {
  _screen.getLayerRoomNew()->returnClick();
}

void LayerRoom::clickHead() {
  // The base class holds the real action; the override adds the reach test, so a tap on a covered
  // header does nothing.
  if (isInReach()) LayerRoomBase::clickHead();
}

void LayerRoom::ZHIFUClick() {
  tipItem()->show(LayerShopWithScene::kComingSoon);
}

void LayerRoom::VoteClick() {
  if (CommonFunction::getChannel() == Channel::kVote)
    CommonFunction::huoDong();
  else
    tipItem()->show(LayerShopWithScene::kComingSoon);
}

void LayerRoom::rankClick() {
  GameSound::getGameSound()->playClick();
  _screen.getUserInfo()->show(enumUserInfoPage::GameInfo);
}

void LayerRoom::activeClick() {
  GameSound::getGameSound()->playClick();
  // The list hides itself first, so it takes no keys or taps while the other page is up.
  hide();
  _screen.getLayerActive()->show();
}

void LayerRoom::yaoyiyaoClick() {
  _screen.menuYaoyiyaoButtonCallback();
}

}  // namespace landlord
