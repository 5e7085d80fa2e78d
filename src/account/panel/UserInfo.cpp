#include "account/panel/UserInfo.h"

#include <algorithm>
#include <functional>

#include "account/LayerPersnalSet.h"
#include "account/panel/LayerMyInfo.h"
#include "account/panel/LayerRank.h"
#include "account/panel/LayerSafeInfo.h"
#include "account/panel/LayerShopProperty.h"
#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/Backdrop.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/NinePic.h"
#include "ui/pictures/ThreePicHorizon.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

// Places on the board.
constexpr Point kTitle{480, 34}, kPaper{603, 378}, kColumn{112, 336}, kHead{106, 122}, kHeadFrame{106, 204};
constexpr Point kRecharge{112, 594}, kClose{903, 587}, kTabStrip{266, 102}, kFirstMarker{296, 117};
constexpr float kPaperWidth = 690;
constexpr Size kColumnSize{208, 594};
constexpr float kHeadScale = 0.8f;
constexpr float kTabOverlap = 2;
constexpr Point kFirstSpreadTab{345, 102};
// These two are given by their bottom-left corners, y up.
constexpr Rect kHeadArea{24, 420, 175, 165};
constexpr Rect kPropsArea{263, 68, 680, 445};

/// The left column: a caption, a figure under it and a rule, four times.
struct Figure {
  std::string_view caption;
  std::function<std::string(const NetUser&)> read;
  int fontSize = Board::kFontSize;
};
const Figure kFigures[] = {{"nameid.png", &NetUser::getDBIDbyString, CommonFunction::GetValueByDev(14)},
                           {"goldbean.png", &NetUser::getBeanStr},
                           {"area.png", &NetUser::getArea},
                           {"rank.png", &NetUser::getAreaRankStr}};
constexpr Point kFirstCaption{58, 252}, kFirstFigure{112, 282}, kFirstRule{112, 308};
constexpr float kFigurePitch = 78, kFigureWidth = 170;
constexpr Color kFigureColor{15, 78, 95};

const ButtonPics kTabPictures[] = {{"ui_tabmyinfo.png", "ui_tabmyinfos.png"},
                                   {"ui_tabsafe.png", "ui_tabsafes.png"},
                                   {"ui_tabgameinfo.png", "ui_tabgameinfos.png"},
                                   {"ui_tabmyprop.png", "ui_tabmyprops.png"}};

constexpr int kTagPanel = 1000;

Ref<Node> makeBoard() {
  const Size window = winSize();
  Ref<Node> board = Node::create();
  board->setContentSize(Board::kSize);
  board->setAnchor(kAnchorCentre);
  board->setPosition(window.centre());
  board->setScale(std::min(window.width / Board::kSize.width, window.height / Board::kSize.height));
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
  addChild(makeBackdrop("Image/background/room.jpg"));
  _board->addChild(
      ThreePicHorizon::create("ui_bgl.png", "ui_bgm.png", "ui_bgr.png", kPaperWidth, Board::at(kPaper)));
  Board::addPicture(*_board, {"ui_lbpc.png", kTitle}, kDepthCaptions);
  addColumn();

  addMenu(kDepthMenu, _board);
  Board::addButton(*menu(), {"ui_recharge0.png", kRecharge}, "ui_recharge1.png",
                   [this] { menuRechargeCallback(); });
  Board::addButton(*menu(), {"ui_return0.png", kClose}, "ui_return1.png", [this] { menuCloseCallback(); });
  addTabs();

  _props = _board->addChild(LayerShopProperty::create(), kDepthProps);
  _props->setScissorArea(kPropsArea, enPropertyDisplayPage::UserPanel);
  _tip = addChild(TipItem::create(), winSize().centre(), kDepthToast);
  setHead(kOwnHead);
  reset();
}

void UserInfo::addColumn() {
  _board->addChild(NinePic::create("ui_column", kColumnSize.width, kColumnSize.height, Board::at(kColumn)));
  Board::addPicture(*_board, {"headframe.png", kHeadFrame}, kDepthCaptions);
  _head = _board->addChild(HeadAnimation::create(), Board::at(kHead), kDepthFront);
  _head->setScale(kHeadScale);

  Point down;
  for (const Figure& figure : kFigures) {
    Board::addPicture(*_board, {figure.caption, kFirstCaption + down}, kDepthCaptions);
    Board::addPicture(*_board, {"hallline.png", kFirstRule + down}, kDepthCaptions);
    _figures.push_back(Board::addLine(*_board, kFirstFigure + down, kFigureWidth, kFigureColor, kDepthFront,
                                      static_cast<float>(figure.fontSize)));
    down.y += kFigurePitch;
  }
}

void UserInfo::addTabs() {
  float edge = Board::addPicture(*_board, {"ui_bgsdl.png", kTabStrip}, kDepthFront)->boundingBox().right();
  for (const Tab tab : {kTabMyInfo, kTabSafeInfo, kTabGameInfo, kTabProps}) {
    MenuItem* item =
        _tabs.add(*menu(), kTabPictures[tab], Board::at(kTabStrip), [this, tab] { menuTabSelect(tab); });
    item->setPosition(edge + item->contentSize().width / 2 - kTabOverlap, item->position().y);
    edge = item->boundingBox().right();
  }
  _tabMarker = Board::addPicture(*_board, {"ui_jiazi.png", kFirstMarker}, kDepthMenu);
  markTab(kTabMyInfo);
}

void UserInfo::setTabPos() {
  Point at = Board::at(kFirstSpreadTab);
  for (int tab = 0; tab < _tabs.size(); ++tab) {
    _tabs[tab].setPosition(at);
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
  const bool changed = index != kOwnHead && index != _headIndex;
  _headIndex =
      index == kOwnHead ? CommonFunction::getPhoneHeadIndex(NetUser::getMyNetUser()->getFaceID()) : index;
  _head->create(_headIndex, 0);
  if (changed) getLayerMyInfo()->menuSaveCallback();
}

void UserInfo::onChangeInfo(const std::string& text) {
  _tip->show(text);
  setHead(kOwnHead);
  if (LayerMyInfo* page = _myInfo.peek()) page->reset();
}

void UserInfo::closePages() {
  for (PanelPage* page : std::initializer_list<PanelPage*>{_myInfo.peek(), _safeInfo.peek(), _rank.peek()})
    if (page) page->Close();
  _props->hide();
}

void UserInfo::markTab(Tab chosen) {
  _tabs.choose(chosen);
  _tabMarker->setPosition(Board::at(kFirstMarker) + _tabs[chosen].position() - _tabs[kTabMyInfo].position());
}

void UserInfo::menuTabSelect(Tab tab) {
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
  if (!isVisible()) return;
  closePages();
  hide();
  if (onClosed) onClosed();
}

void UserInfo::menuRechargeCallback() {
  if (!openShop) return menuCloseCallback();
  hide();
  openShop();
}

void UserInfo::ccTouchEnded(const Touch& touch) {
  MenuLayer::ccTouchEnded(touch);
  if (isVisible() && kHeadArea.contains(_board->convertToNodeSpace(touch.location))) clickHead();
}

void UserInfo::clickHead() {
  _props->hide();
  closeKeyboardIn(*this);
  removeChild(_chooser);
  _chooser = addChild(LayerPersnalSet::layer(), kDepthChooser);
  _chooser->show([this](int head) { setHead(head == LayerPersnalSet::kNoHead ? kOwnHead : head); },
                 _headIndex - 1);
}

}  // namespace landlord
