#include "hall/LayerLoginSend.h"

#include <fmt/core.h>

#include "core/Canvas.h"
#include "core/GameSound.h"
#include "engine/scene/Action.h"
#include "hall/SceneMenu.h"
#include "net/NetManager.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

constexpr float kFirstSlotX = 270, kSlotStep = 185;
constexpr float kCaptionY = 212, kSlotY = 338, kAmountY = 397;
constexpr Point kVipMarkOffset{26, -22};
constexpr Point kMessageAt{480, 152};
constexpr Point kGetAt{640, 513};
constexpr Point kMoreAt{480, 513};
constexpr Point kFootAt{640, 594};

constexpr int kAmountFontSize = 14, kMessageFontSize = 10;
constexpr Color kAmountColor{255, 224, 101};
constexpr Color kMessageColor{255, 93, 116};
constexpr float kStampStartScale = 8;
constexpr float kStampSeconds = 0.3f;

}  // namespace

Ref<LayerLoginSend> LayerLoginSend::create(SceneMenu& hall) {
  return make<LayerLoginSend>(hall);
}

LayerLoginSend::LayerLoginSend(SceneMenu& hall)
    : LayerDlgBaseCS("mm_lstitle.png", false, [&hall] { hall.setSMenuCursor(enCursor::Start); }),
      _hall(hall),
      _messageLabel(addChild(Label::create({}, kTextFont, GetValueByDev(kMessageFontSize), kMessageColor),
                             ptp(kMessageAt), kDepthContent)),
      _getButton(addButton(
          "mm_Getgold0.png", "mm_Getgold1.png", "mm_Getgold1.png", [this] { menuGetSendCallback(); },
          ptp(kGetAt))),
      _moreButton(addButton("mm_btnmore0.png", "mm_btnmore1.png", Callback(), ptp(kMoreAt))) {
  _moreButton->setVisible(false);
  addImage("mm_lsfoot.png", ptp(kFootAt))->setScale(fitScale());
  for (int index = 0; index < kDays; ++index) _days[index] = addDay(index);
}

LayerLoginSend::Day LayerLoginSend::addDay(int index) {
  const float x = kFirstSlotX + kSlotStep * index;
  const auto add = [&](const std::string& frame, float y) {
    Sprite* picture = addImage(frame, ptp(x, y));
    picture->setScale(fitScale());
    return picture;
  };
  add(fmt::format("mm_txtday{}.png", index + 1), kCaptionY);
  const Day day{
      .slot = add("mm_lingqu.png", kSlotY),
      .greySlot = add("mm_lingqugray.png", kSlotY),
      .stamp = add("mm_bgsded.png", kSlotY),
      .beanLabel = addChild(Label::create({}, kTextFont, GetValueByDev(kAmountFontSize), kAmountColor),
                            ptp(x, kAmountY), kDepthContent)};
  day.stamp->setVisible(false);
  day.beanLabel->setScale(fitScale());
  // The members' extras, which this edition does not give.
  add(fmt::format("vip-{}.png", index), kAmountY)->setVisible(false);
  addImage("VipSend.png", ptp(x, kSlotY) + kVipMarkOffset, kDepthContent)->setVisible(false);
  return day;
}

void LayerLoginSend::SetSendInfo(const std::array<uint32_t, kDays>& amounts, int days, int granted,
                                 bool claimed) {
  if (claimed) _getButton->setEnabled(false);
  if (days > 0 && granted > 0)
    _messageLabel->setString(fmt::format(
        "恭喜您！您已连续登录{}天，本次获得{}金豆奖励！\n记得连续登录天数越多，奖励越丰厚哦", days, granted));

  for (int index = 0; index < kDays; ++index) {
    const Day& day = _days[index];
    const bool reached = index < days;
    day.slot->setVisible(reached);
    day.greySlot->setVisible(!reached);
    day.beanLabel->setString(reached ? fmt::format("{}金豆", amounts[index]) : "?");
    if (reached) day.stamp->setVisible(claimed || index + 1 < days);
  }

  if (granted <= 0) return;
  GameSound::getGameSound()->playAddGold();
  if (!claimed || days < 1 || days > kDays) return;
  Sprite* stamp = _days[days - 1].stamp;
  stamp->setScale(kStampStartScale * fitScale());
  stamp->runAction(act::scaleTo(kStampSeconds, fitScale()));
}

void LayerLoginSend::Show() {
  show();
  _hall.setSMenuCursor(enCursor::GetGift);
}

void LayerLoginSend::showClaimed() {
  _getButton->setVisible(false);
  _moreButton->setVisible(true);
}

void LayerLoginSend::menuGetSendCallback() {
  if (!isVisible()) return;
  NetManager::getNetManager()->ConnectionToPlaza(enRegisterAndLoginStatus_GetSendGold);
  hide();
  _hall.setSMenuCursor(enCursor::Start);
}

}  // namespace landlord
