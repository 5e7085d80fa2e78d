#include "shop/RedStoneDuiHuanMsgBox.h"

#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "ui/controls/SelectSprite.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

constexpr Size kFrame{739, 563};
/// The caption stands far enough right for its diamond to clear the frame, and the count, left-aligned,
/// follows it on the same line.
constexpr Point kRubyCaptionAt{445, 167}, kRubiesAt{520, 168}, kGetRubiesAt{710, 165};
/// The text is as high as three tenths of the window, and as wide as fits between the frame's left edge and
/// the same distance right of its point.
constexpr float kTextHeightShare = 0.3f, kTextWidth = 360;
constexpr Point kTextAt{480, 300};
constexpr Point kInputAt{635, 480}, kFieldAt{781, 480};
constexpr Point kConfirmAt{482, 512};
constexpr Point kToastAt{640, 320};

struct Prize {
  std::string_view picture;
  Point boxAt, pictureAt;
  int tag;
};
constexpr Prize kPrizes[] = {{"100k.png", {341, 400}, {489, 395}, RedStoneDuiHuanMsgBox::kTagFirstPrize},
                             {"1000k.png", {660, 400}, {820, 395}, RedStoneDuiHuanMsgBox::kTagSecondPrize}};
constexpr int32_t kRubiesForSecondPrize = 1000;

constexpr Color kRubiesColor{60, 40, 0};

/// The base class draws the title, so the sheets have to be there first.
std::string_view loadTitle() {
  SpriteFrameCache::loadSheet("Image/redstone/redstone.plist");
  SpriteFrameCache::loadSheet("Image/set/set.plist");
  return "saishixinxi.png";
}

}  // namespace

Ref<RedStoneDuiHuanMsgBox> RedStoneDuiHuanMsgBox::create() {
  return make<RedStoneDuiHuanMsgBox>();
}

RedStoneDuiHuanMsgBox::RedStoneDuiHuanMsgBox()
    : PhoneNumberBox(kFrame.width, kFrame.height, loadTitle(), true) {
  addImage("yourredstonecount.png", aboutCentre(kRubyCaptionAt));
  addChild(Label::create(NetUser::getMyNetUser()->getRubyStr(), kTextFont, GetValueByDev(10), kRubiesColor),
           aboutCentre(kRubiesAt), kDepthContent)
      ->setAnchor(kAnchorLeft);
  // The button has no action: rubies are not sold from this dialog.
  addButton("getredstone.png", "", {}, aboutCentre(kGetRubiesAt));
  addLabel({kTextWidth, winSize().height * kTextHeightShare}, aboutCentre(kTextAt), Align::Left, kTextFont,
           kPromptFontSize, kPromptColor);
  addPrizes();
  addForm({.inputFrame = "matchinput.png",
           .inputScale = 1,
           .inputAt = aboutCentre(kInputAt),
           .fieldAt = aboutCentre(kFieldAt),
           .confirmAt = aboutCentre(kConfirmAt),
           .toastAt = aboutCentre(kToastAt)});
}

void RedStoneDuiHuanMsgBox::addPrizes() {
  for (size_t index = 0; index < _boxes.size(); ++index) {
    const Prize& prize = kPrizes[index];
    const auto box = SelectSprite::selectWithFrameName("set_checkbox0.png", "set_checkbox1.png");
    _boxes[index] = box.get();
    addButton(
        box, nullptr, [this, index] { checkBoxClick(index); }, aboutCentre(prize.boxAt), prize.tag);
    addImage(prize.picture, aboutCentre(prize.pictureAt));
  }
  _boxes[0]->setState(true);
}

void RedStoneDuiHuanMsgBox::checkBoxClick(size_t prize) {
  if (prize == 1 && NetUser::getMyNetUser()->rubies < kRubiesForSecondPrize) {
    Log::info("没有1000颗红宝石，不能选择！");
    return toast()->show("您没有1000颗红宝石！");
  }
  _boxes[prize]->switchState();
  _boxes[1 - prize]->setState(false);
}

void RedStoneDuiHuanMsgBox::menuOkCallback() {
  if (!checkNumber({"电话号码是:{}", "RedStoneDuiHuanMsgBox::menuOkCallback 电话号码不符合规则,有其他字符",
                    "RedStoneDuiHuanMsgBox::menuOkCallback 电话号码不符合规则，长度不为11"}))
    return;
  // Without a tick the choice would default to the second prize, which may need rubies the player lacks.
  if (!_boxes[0]->isSelect() && !_boxes[1]->isSelect()) return;

  GlobalData& global = *GlobalData::getGlobalData();
  global.prizeChoice = _boxes[0]->isSelect() ? 1 : 2;
  global.matchPhone = number();
  NetManager::getNetManager()->ConnectionToPlaza(enRegisterAndLoginStatus_MatchContact);
  hide();
}

}  // namespace landlord
