/*
 * Shows the account's figures and lets the player change nickname, head and sex marker, by touch
 * or with keys that move a hand. `_focus` decides what Enter does; its values from `kChooserLeft`
 * on belong to the head chooser and hold only while that is open. A head travels from `clickHead`
 * through the chooser to `setHead` and `save`, which the Save button uses too. The outcome arrives
 * in `onChangeInfo`. The sex marker goes straight to `Settings`.
 */
#include "account/LayerPersonalInformation.h"

#include <algorithm>

#include "account/LayerPersnalSet.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/scene/Layout.h"
#include "engine/scene/TextField.h"
#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "shop/ChangeInfoResult.h"
#include "shop/LayerShopWithScene.h"
#include "ui/animation/HandSprite.h"
#include "ui/pictures/HeadSprite.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

/// In the order of `Focus`, with y counted from the bottom. The hand at the chooser's right arrow keeps its
/// whole width inside the window.
constexpr Point kFocusPoints[] = {{325, 450}, {398, 305}, {354, 200},  {256, 36}, {910, 36},
                                  {1132, 36}, {96, 400},  {1238, 400}, {910, 36}, {1132, 36}};

constexpr const char* kCards[] = {"profileCard", "recordCard"};

// The hand lies above the chooser because it also points at the chooser's controls.
constexpr int kDepthChooser = 5, kDepthToast = 10, kDepthHand = 11;

/// The sex marker never leaves the device.
constexpr std::string_view kGirlKey = "girlFlag";
constexpr std::string_view kBoyFrame = "gerenzhongxin_xinbie_nan.png",
                           kGirlFrame = "gerenzhongxin_xinbie_nv.png";

NetUser& me() {
  return *NetUser::getMyNetUser();
}

// Counts from 1 as the chooser's answers do, so the two can be compared. `save` converts the other
// way, from head to the id that is sent.
int ownHead() {
  return CommonFunction::getPhoneHeadIndex(me().getFaceID());
}

}  // namespace

Ref<Scene> LayerPersonalInformation::scene() {
  auto scene = Scene::create();
  scene->setTag(UI_PersonalInfo);
  // The dispatcher gets the layer, not the scene, since the layer is what implements
  // `ScreenEvents`.
  MessageDelegate::getMessageDelegate()->setScene(scene->addChild(create()), UI_PersonalInfo);
  return scene;
}

Ref<LayerPersonalInformation> LayerPersonalInformation::create() {
  return make<LayerPersonalInformation>();
}

// `_nickname` is looked up inside `_layout`, so `_layout` must stay declared before it in the
// class.
LayerPersonalInformation::LayerPersonalInformation()
    : _layout(addChild(Layout::create("Image/personalInformation_1.json"))),
      _nickname(&_layout->widget<TextField>("TextField_11")),
      _toast(addChild(TipItem::create(), winSize().centre(), kDepthToast)),
      _hand(addChild(HandSprite::create(), kDepthHand)) {
  // A new `Focus` value without a point of its own stops the build here, instead of letting
  // `setFocus` read past the table.
  static_assert(std::size(kFocusPoints) == kFocusCount);
  setKeysEnabled(true);
  for (const char* card : kCards) _layout->widget(card).setScale(fitScale());

  _layout->widget<MenuItem>("HeadButton").setCallback([this] { touchHeadButtonEvent(); });
  _layout->widget<MenuItem>("Button_12").setCallback([this] { touchXinBieEvent(); });
  _layout->widget<MenuItem>("chongZhiButton").setCallback([this] { touchChongZhiButtonEvent(); });
  _layout->widget<MenuItem>("SaveButton").setCallback([this] { touchSaveButtonEvent(); });
  _layout->widget<MenuItem>("ReturnButton").setCallback([this] { touchReturnButtonEvent(); });

  showFigures();
  showProfile();
  showSex();
  // With `kNoHead` nothing is sent: this only puts the hand on the head button and enables the
  // page's buttons.
  setHead(LayerPersnalSet::kNoHead);
}

// Runs only while the page is built, so figures that change later show when the page is next
// opened.
void LayerPersonalInformation::showFigures() {
  const std::pair<const char*, std::string> figures[] = {
      {"zhangHaoLabel", me().getDBIDbyString()},
      {"jinDouLabel", me().getBeanStr()},
      {"hauFeiLabel", intToStr(GlobalData::getGlobalData()->couponCount)},
      {"paiMingLabel", me().getAllRankStr()},
      {"shengLvLabel", me().getWinRateStr()},
      {"zongJuShuLabel", me().getSetCountStr()},
      {"shengJuLabel", me().getWinStr()},
      {"fuJuLabel", me().getLostStr()},
  };
  for (const auto& [name, text] : figures) _layout->widget<Label>(name).setString(text);
}

// Overwrites the field from the own record, so typed text that was not sent is lost. An empty
// nickname shows the user name instead.
void LayerPersonalInformation::showProfile() {
  // Not `getName`: Save sends the field back, and would rename the player to the shortened form.
  _nickname->setString(me().getNickName().empty() ? me().getUserName() : me().getNickName());
  _layout->widget<MenuItem>("HeadButton").setFrames(headFrame(ownHead()), headFrame(ownHead(), true));
}

void LayerPersonalInformation::showSex() {
  const bool girl = Settings::getBool(kGirlKey);
  // The second frame is the other sex, so the pressed button already shows what the tap will
  // switch to.
  _layout->widget<MenuItem>("Button_12")
      .setFrames(girl ? kGirlFrame : kBoyFrame, girl ? kBoyFrame : kGirlFrame);
}

void LayerPersonalInformation::setFocus(int focus) {
  _focus = focus;
  // The chooser's right arrow stands nearer the edge on a narrow window than the point does; there the hand
  // keeps its whole width inside.
  const Point point = rptrp(kFocusPoints[focus]);
  // In a window 1280 wide with a hand 100 wide the limit is 1230, so a point that comes to x =
  // 1238 is pulled back to 1230.
  const float rightmost = winSize().width - _hand->contentSize().width / 2;
  _hand->setPosition(std::min(point.x, rightmost), point.y);
}

// The head and sex buttons are not in the list and stay enabled; under an open chooser they get no
// touches anyway.
void LayerPersonalInformation::setPageEnabled(bool enabled) {
  for (const char* name : {"chongZhiButton", "SaveButton", "ReturnButton"}) {
    auto& button = _layout->widget<MenuItem>(name);
    button.setEnabled(enabled);
    button.setBright(enabled);
  }
}

void LayerPersonalInformation::clickHead() {
  Log::debug("LayerPersonalInformation::clickHead");
  // A chooser only hides itself when it closes, so the last one is still a child here and goes
  // before its successor comes.
  removeChild(_chooser);
  _chooser = addChild(LayerPersnalSet::layer(), kDepthChooser);
  // The own head counts from 1 and `show` from 0: head 3 opens the row at index 2.
  _chooser->show([this](int head) { setHead(head); }, ownHead() - 1);
  setFocus(kChooserLeft);
  setPageEnabled(false);
}

void LayerPersonalInformation::setHead(int head) {
  Log::debug("LayerPersonalInformation::setHead {}", head);
  // Leaving the chooser or confirming the present head sends nothing. The focus still moves back
  // to the page in both cases, so Enter no longer drives a closed chooser.
  if (head != LayerPersnalSet::kNoHead && head != ownHead()) save(head);
  setFocus(kHead);
  setPageEnabled(true);
}

void LayerPersonalInformation::touchXinBieEvent() {
  Settings::setBool(kGirlKey, !Settings::getBool(kGirlKey));
  showSex();
}

void LayerPersonalInformation::touchSaveButtonEvent() {
  save(ownHead());
}

// Head and nickname go out together: choosing a head also sends whatever the field holds at that
// moment. The field has to be read before `showProfile` overwrites it.
void LayerPersonalInformation::save(int head) {
  NetManager::getNetManager()->changeUserInfo(CommonFunction::GetNetIcoIdByIco(head), _nickname->getString());
  showProfile();
}

void LayerPersonalInformation::showLayerShop() {
  // With the shop closed only the toast appears; the page stays and `isFromLayerRoom` keeps its
  // value.
  if (!CommonFunction::IsDoShowShopLayer()) return _toast->show(LayerShopWithScene::kComingSoon);
  LayerShopWithScene::isFromLayerRoom = false;
  Navigation::goTo(UI_Shop);
}

void LayerPersonalInformation::onChangeInfo(bool succeeded, const std::string& text) {
  showChangeInfoResult(*_toast, succeeded, text);
  // A refused change puts the field and the head button back to the own record.
  if (!succeeded) showProfile();
}

// Left and Up step back, the other arrows forward, without wrapping. The stops at `kReturn` (5)
// and `kChooserLeft` (6) are needed because the two groups are neighbours in `Focus`: a plain step
// would cross into a chooser that may not exist.
void LayerPersonalInformation::keyArrowClicked(Key arrow) {
  if (arrow == Key::Left || arrow == Key::Up) {
    if (_focus != kHead && _focus != kChooserLeft) setFocus(_focus - 1);
  } else if (_focus != kReturn && _focus != kChooserReturn) {
    setFocus(_focus + 1);
  }
}

// The chooser's cases use `_chooser` unchecked. They can, because only `clickHead` moves the focus
// into that group, after it has made one.
void LayerPersonalInformation::keyEnterClicked() {
  GameSound::getGameSound()->playClick();
  switch (_focus) {
    case kHead: return clickHead();
    case kSex: return touchXinBieEvent();
    case kRecharge: return showLayerShop();
    case kSave: return touchSaveButtonEvent();
    case kReturn: return keyBackClicked();
    case kChooserLeft: return _chooser->menuLeftCallback();
    case kChooserRight: return _chooser->menuRightCallback();
    case kChooserConfirm: return _chooser->menuConfirmCallback();
    case kChooserReturn: return _chooser->menuReturnCallback();
    default: return;  // The nickname is edited by touch.
  }
}

void LayerPersonalInformation::clickReturn() {
  Director::get().showMessageBox("clickReturn", "clickReturn");
}

// Leaves without saving: a nickname typed but not sent is dropped.
void LayerPersonalInformation::keyBackClicked() {
  Navigation::goTo(UI_Room);
}

}  // namespace landlord
