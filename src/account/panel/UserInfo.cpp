/*
 * Builds the user panel and steers it: a left column with the head and figures, four tabs, three
 * pages and the props list. The pages are made when first needed and then kept, while the props
 * list is laid out in the constructor. Opening refreshes the data and goes through menuTabSelect,
 * which closes whatever is open before it shows the chosen page. The current head index is kept
 * here; a different head from the chooser passes through setHead to LayerMyInfo for saving.
 * onChangeInfo shows a message and returns the head and the first page to the player's record.
 */
#include "account/panel/UserInfo.h"

#include <functional>

#include "account/LayerPersnalSet.h"
#include "account/panel/LayerMyInfo.h"
#include "account/panel/LayerRank.h"
#include "account/panel/LayerSafeInfo.h"
#include "account/panel/LayerShopProperty.h"
#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/NinePic.h"
#include "ui/pictures/ThreePicHorizon.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

// Design points from the top left, or (for the left column) fractions of the window from the bottom left.
// The paper lies lower than at (603, 272): there its top would cover the tabs and its bottom would end above
// the pages' last figures and the save and close buttons. The recharge button lies lower than at (123, 594),
// where it would cover the area rank and the rule under it.
constexpr Point kPaper{603, 378}, kColumn{120, 340};
constexpr Point kRecharge{123, 614}, kClose{903, 587}, kTabStrip{266, 102};
constexpr float kPaperShare = 0.5390625f;
constexpr Size kColumnSize{224, 636};
constexpr Point kTitle{0.5f, 0.955f}, kHead{0.11f, 0.8f}, kHeadFrame{0.11f, 0.7f};
constexpr float kTabOverlap = 2;
constexpr Point kFirstSpreadTab{345, 102};
/// Given by their bottom-left corners, with sizes in design points.
constexpr Point kHeadAreaCorner{24, 220}, kPropsAreaCorner{263, 572};
constexpr Size kHeadAreaSize{175, 165}, kPropsAreaSize{700, 465};
constexpr float kPropsAreaInset = 10;

/// The left column: a caption, a figure under it and a rule, four times.
struct Figure {
  std::string_view caption;
  // Pointers to NetUser's member functions fit here, because std::function calls them on the
  // argument it is given.
  std::function<std::string(const NetUser&)> read;
  Point captionAt, figureAt, ruleAt;
  int fontSize = Board::kFontSize;
};
// The order counts: addColumn makes one label for each entry, and reset fills the label with the
// same index.
const Figure kFigures[] = {
    {"nameid.png",
     &NetUser::getDBIDbyString,
     {0.06f, 0.61f},
     {0.1f, 0.56f},
     {0.11f, 0.53f},
     CommonFunction::GetValueByDev(14)},
    {"goldbean.png", &NetUser::getBeanStr, {0.05f, 0.51f}, {0.1f, 0.46f}, {0.11f, 0.43f}},
    {"area.png", &NetUser::getArea, {0.063f, 0.39f}, {0.1f, 0.33f}, {0.11f, 0.3f}},
    {"rank.png", &NetUser::getAreaRankStr, {0.05f, 0.26f}, {0.1f, 0.22f}, {0.11f, 0.19f}}};
constexpr float kFigureWidth = 170;
constexpr Color kFigureColor{15, 78, 95};

/// Where the marker stands over each tab.
constexpr Point kMarkers[] = {{306, 125}, {472, 125}, {638, 125}, {804, 125}};

Point fraction(Point share) {
  return changePoint(share.x, share.y);
}

const ButtonPics kTabPictures[] = {{"ui_tabmyinfo.png", "ui_tabmyinfos.png"},
                                   {"ui_tabsafe.png", "ui_tabsafes.png"},
                                   {"ui_tabgameinfo.png", "ui_tabgameinfos.png"},
                                   {"ui_tabmyprop.png", "ui_tabmyprops.png"}};

constexpr int kTagPanel = 1000;

// The board is as large as the window and has its origin, so window points can be used in it
// unchanged.
Ref<Node> makeBoard() {
  Ref<Node> board = Node::create();
  board->setContentSize(winSize());
  return board;
}

}  // namespace

Ref<UserInfo> UserInfo::create() {
  return make<UserInfo>();
}

UserInfo::UserInfo() : _board(addChild(makeBoard(), kDepthBoard)) {
  Board::loadSheet();
  setTag(kTagPanel);
  setVisible(false);
  _board->addChild(ThreePicHorizon::create("ui_bgl.png", "ui_bgm.png", "ui_bgr.png",
                                           winSize().width * kPaperShare, Board::at(kPaper)));
  _board->addChild(Sprite::create("ui_lbpc.png"), fraction(kTitle), kDepthCaptions);
  addColumn();

  // The menu has to exist before the buttons and tabs below, which are added to it.
  addMenu(kDepthMenu, _board);
  Board::addButton(*menu(), {"ui_recharge0.png", kRecharge}, "ui_recharge1.png",
                   [this] { menuRechargeCallback(); });
  Board::addButton(*menu(), {"ui_return0.png", kClose}, "ui_return1.png", [this] { menuCloseCallback(); });
  addTabs();

  _props = _board->addChild(LayerShopProperty::create(), kDepthProps);
  const Point propsCorner = ptp(kPropsAreaCorner);
  // The inset is taken off both sides: in design units the list is 700 - 2 * 10 = 680 wide and
  // starts 10 to the right of the corner.
  const Rect propsArea{propsCorner.x + changeDX(kPropsAreaInset), propsCorner.y,
                       changeDX(kPropsAreaSize.width - 2 * kPropsAreaInset), changeDy(kPropsAreaSize.height)};
  _props->setScissorArea(propsArea, enPropertyDisplayPage::UserPanel);
  _tip = addChild(TipItem::create(), winSize().centre(), kDepthToast);
  // kOwnHead never counts as a change, so this only loads the picture; it neither creates the
  // first page nor sends anything.
  setHead(kOwnHead);
  reset();
}

void UserInfo::addColumn() {
  _board->addChild(NinePic::create("ui_column", kColumnSize.width, kColumnSize.height, Board::at(kColumn)));
  _board->addChild(Sprite::create("headframe.png"), fraction(kHeadFrame), kDepthCaptions);
  // Left without its per-frame update: the panel's head does not blink.
  _head = _board->addChild(HeadAnimation::create(), fraction(kHead), kDepthFront);

  for (const Figure& figure : kFigures) {
    _board->addChild(Sprite::create(figure.caption), fraction(figure.captionAt), kDepthCaptions);
    _board->addChild(Sprite::create("hallline.png"), fraction(figure.ruleAt), kDepthCaptions);
    // addLine takes design points from the top left, while the column is given in fractions from
    // the bottom left, so the place is left empty here and set afterwards.
    Label* line = Board::addLine(*_board, {}, kFigureWidth, kFigureColor, kDepthFront,
                                 static_cast<float>(figure.fontSize));
    line->setPosition(fraction(figure.figureAt));
    _figures.push_back(line);
  }
}

void UserInfo::addTabs() {
  float edge = Board::addPicture(*_board, {"ui_bgsdl.png", kTabStrip}, kDepthFront)->boundingBox().right();
  for (const Tab tab : {kTabMyInfo, kTabSafeInfo, kTabGameInfo, kTabProps}) {
    MenuItem* item =
        _tabs.add(*menu(), kTabPictures[tab], Board::at(kTabStrip), [this, tab] { menuTabSelect(tab); });
    // Each tab starts a little inside the one before it, so that no gap shows. With the edge at
    // 300 and a tab 160 wide, the centre is 300 + 80 - 2 = 378, and the next edge is 458. Only the
    // height comes from the strip.
    item->setPosition(edge + item->contentSize().width / 2 - kTabOverlap, item->position().y);
    edge = item->boundingBox().right();
  }
  _tabMarker = Board::addPicture(*_board, {"ui_jiazi.png", kMarkers[kTabMyInfo]}, kDepthMenu);
  markTab(kTabMyInfo);
}

void UserInfo::setTabPos() {
  Point at = Board::at(kFirstSpreadTab);
  for (int tab = 0; tab < _tabs.size(); ++tab) {
    _tabs[tab].setPosition(at);
    // The step is the first tab's width for all of them, so the centres are evenly spaced.
    at.x += _tabs[kTabMyInfo].contentSize().width;
  }
}

LayerMyInfo* UserInfo::getLayerMyInfo() {
  return _myInfo.get([this] { return LayerMyInfo::create(*this); });
}

LayerSafeInfo* UserInfo::getLayerSafeInfo() {
  return _safeInfo.get([this] { return LayerSafeInfo::create(*_tip); });
}

LayerRank* UserInfo::getLayerRank() {
  return _rank.get();
}

void UserInfo::show(enumUserInfoPage page) {
  setVisible(true);
  registerTouches(kModalTouchPriority, true);
  setHead(kOwnHead);
  reset();
  // Unlike onChangeInfo, this creates the first page if there is none yet. It also drops a
  // nickname left unsaved from the last visit.
  getLayerMyInfo()->reset();
  switch (page) {
    case enumUserInfoPage::MyInfo: return menuTabSelect(kTabMyInfo);
    case enumUserInfoPage::SafeInfo: return menuTabSelect(kTabSafeInfo);
    case enumUserInfoPage::GameInfo: return menuTabSelect(kTabGameInfo);
  }
}

void UserInfo::hide() {
  unregisterTouches();
  _props->hide();
  closeKeyboardIn(*this);
  setVisible(false);
}

void UserInfo::back() {
  // An open head chooser takes the first step back; the panel itself closes on the next.
  if (_chooser && _chooser->isVisible())
    _chooser->hide();
  else
    menuCloseCallback();
}

void UserInfo::reset() {
  for (size_t index = 0; index < _figures.size(); ++index)
    _figures[index]->setString(kFigures[index].read(*NetUser::getMyNetUser()));
  _props->reset();
}

void UserInfo::RefreshUserInfo() {
  getLayerMyInfo()->RefreshMyInfo();
}

void UserInfo::setHead(int index) {
  Log::debug("UserInfo::setHead设置头像，头像ID是:{}", index);
  // This must be worked out before _headIndex is overwritten. With head 3 showing, setHead(3)
  // sends nothing, while setHead(5) counts as a change.
  const bool changed = index != kOwnHead && index != _headIndex;
  _headIndex =
      index == kOwnHead ? CommonFunction::getPhoneHeadIndex(NetUser::getMyNetUser()->getFaceID()) : index;
  _head->create(_headIndex, 0);
  // Saving comes last because the page sends the panel's head, which must be the new one by then.
  if (changed) getLayerMyInfo()->menuSaveCallback();
}

void UserInfo::onChangeInfo(const std::string& text) {
  _tip->show(text);
  // The head is read from the record again, so one that was not kept there disappears from the
  // panel. As kOwnHead is passed, this cannot start another save.
  setHead(kOwnHead);
  if (LayerMyInfo* page = _myInfo.peek()) page->reset();
}

void UserInfo::closePages() {
  // peek() does not create a page, so a page that was never opened is skipped instead of being
  // built just to be closed.
  for (PanelPage* page : std::initializer_list<PanelPage*>{_myInfo.peek(), _safeInfo.peek(), _rank.peek()})
    if (page) page->Close();
  _props->hide();
}

void UserInfo::markTab(Tab chosen) {
  _tabs.choose(chosen);
  _tabMarker->setPosition(Board::at(kMarkers[chosen]));
}

void UserInfo::menuTabSelect(Tab tab) {
  // Closing everything first leaves at most one page visible and listening for touches, also when
  // the same tab is chosen again.
  closePages();
  markTab(tab);
  switch (tab) {
    case kTabMyInfo: return getLayerMyInfo()->Show();
    case kTabSafeInfo: return getLayerSafeInfo()->Show();
    case kTabGameInfo: return getLayerRank()->Show();
    default: return _props->show(Board::kPageTouchPriority);
  }
}

void UserInfo::menuShowframeCallback() {
  if (showFrame) hide();
}

void UserInfo::menuCloseCallback() {
  // A second call on a closed panel stops here, so onClosed runs once for each closing. It runs
  // last, when the panel is already hidden and its touches are given up.
  if (!isVisible()) return;
  closePages();
  hide();
  if (onClosed) onClosed();
}

void UserInfo::menuRechargeCallback() {
  // Without a shop to open, the button works as a close button and onClosed runs. With one, the
  // shop takes over and onClosed is not called.
  if (!openShop) return menuCloseCallback();
  hide();
  openShop();
}

void UserInfo::ccTouchEnded(const Touch& touch) {
  MenuLayer::ccTouchEnded(touch);
  const Point corner = ptp(kHeadAreaCorner);
  // The corner is the lower left one, so the area extends right and up: in design points from x 24
  // to 199, and from 220 to 55 below the top.
  const Rect headArea{corner.x, corner.y, changeDX(kHeadAreaSize.width), changeDy(kHeadAreaSize.height)};
  // The base class handles the touch first and may have closed the panel through a button, hence
  // the check for visibility.
  if (isVisible() && headArea.contains(touch.location)) clickHead();
}

void UserInfo::clickHead() {
  Log::debug("UserInfo::clickHead");
  _props->hide();
  closeKeyboardIn(*this);
  // The chooser is made anew for each click, so the former one has to go or they would pile up as
  // children.
  removeChild(_chooser);
  _chooser = addChild(LayerPersnalSet::layer(), kDepthChooser);
  // Leaving without a choice arrives as kNoHead and becomes kOwnHead, which shows the recorded
  // head again and saves nothing.
  _chooser->show([this](int head) { setHead(head == LayerPersnalSet::kNoHead ? kOwnHead : head); },
                 _headIndex - 1);
}

}  // namespace landlord
