/*
 * Builds the ladder of days once, in the constructor; SetSendInfo then only switches pictures and
 * texts, so it can be called again with new figures. Claiming sends the request through NetManager
 * and closes the dialog without waiting for an answer. Opening, closing and claiming also move the
 * hall's cursor, through a reference to the hall, which therefore has to outlive the dialog.
 */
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

// The five days stand at x 270, 455, 640, 825 and 1010.
constexpr float kFirstSlotX = 270, kSlotStep = 185;
constexpr float kCaptionY = 212, kSlotY = 338, kAmountY = 397;
constexpr Point kVipMarkOffset{26, -22};
/// Low enough for both lines to stand on the paper: any higher, the first one runs into the frame's border.
constexpr Point kMessageAt{480, 152};
/// Hidden whenever the dialog is filled.
constexpr Point kDaysAt{586, 152}, kGrantAt{796, 152};
constexpr Point kGetAt{640, 513};
constexpr Point kMoreAt{480, 513};

constexpr int kAmountFontSize = 14, kMessageFontSize = 10;
// Stand in the ladder until SetSendInfo replaces each with a real amount or "?".
constexpr const char* kFirstAmounts[] = {"5金豆", "10金豆", "20金豆", "25金豆", "30金豆"};
constexpr Color kAmountColor{255, 224, 101};
constexpr Color kMessageColor{255, 93, 116};
constexpr float kStampStartScale = 8;
constexpr float kStampSeconds = 0.3f;

Label* addFigure(Node& dialog, Point at) {
  return dialog.addChild(Label::create({}, kTextFont, GetValueByDev(kAmountFontSize), kMessageColor), ptp(at),
                         Dialog::kDepthContent);
}

}  // namespace

Ref<LayerLoginSend> LayerLoginSend::create(SceneMenu& hall) {
  return make<LayerLoginSend>(hall);
}

LayerLoginSend::LayerLoginSend(SceneMenu& hall)
    : LayerDlgBaseCS("mm_lstitle.png", false, [this] { quitCallBack(); }),
      _hall(hall),
      daysLabel(addFigure(*this, kDaysAt)),
      grantLabel(addFigure(*this, kGrantAt)),
      messageLabel(addChild(Label::create({}, kTextFont, GetValueByDev(kMessageFontSize), kMessageColor),
                            ptp(kMessageAt), kDepthContent)),
      getButton(addButton(
          "mm_Getgold0.png", "mm_Getgold1.png", "mm_Getgold1.png", [this] { menuGetSendCallback(); },
          ptp(kGetAt))),
      moreButton(addButton(
          "mm_btnmore0.png", "mm_btnmore1.png", [this] { menuMoreCallback(); }, ptp(kMoreAt))) {
  // Stays hidden until showClaimed puts it in the place of the get button.
  moreButton->setVisible(false);
  for (int index = 0; index < kDays; ++index) addDay(index);
}

// Captions are numbered from 1 and badges from 0: index 0 takes mm_txtday1.png and vip-0.png. The
// coloured slot, the grey slot and the stamp share one spot, and SetSendInfo decides which of them
// show.
void LayerLoginSend::addDay(int index) {
  const float x = kFirstSlotX + kSlotStep * index;
  const auto add = [&](const std::string& frame, float y) {
    Sprite* picture = addImage(frame, ptp(x, y));
    picture->setScale(fitScale());
    return picture;
  };
  add(fmt::format("mm_txtday{}.png", index + 1), kCaptionY);
  slots[index] = add("mm_lingqu.png", kSlotY);
  greySlots[index] = add("mm_lingqugray.png", kSlotY);
  stamps[index] = add("mm_bgsded.png", kSlotY);
  stamps[index]->setVisible(false);
  beanLabels[index] =
      addChild(Label::create(kFirstAmounts[index], kTextFont, GetValueByDev(kAmountFontSize), kAmountColor),
               ptp(x, kAmountY), kDepthContent);
  beanLabels[index]->setScale(fitScale());
  vipBadges[index] = add(fmt::format("vip-{}.png", index), kAmountY);
  vipBadges[index]->setVisible(false);
  // The offset is added after ptp, so it does not go through that conversion.
  vipMarks[index] = addImage("VipSend.png", ptp(x, kSlotY) + kVipMarkOffset, kDepthContent);
  vipMarks[index]->setVisible(false);
}

void LayerLoginSend::SetSendInfo(const std::array<uint32_t, kDays>& amounts, int days, int granted,
                                 bool claimed) {
  // Works one way only: a later call with `claimed` false does not enable the button again.
  if (claimed) getButton->setEnabled(false);
  daysLabel->setString(fmt::format("{}", days));
  grantLabel->setString(granted != 0 ? fmt::format("{}", granted) : std::string());
  daysLabel->setVisible(false);
  grantLabel->setVisible(false);
  // The sentence names both figures, so it needs both; otherwise the label keeps the text it had.
  if (days > 0 && granted > 0)
    messageLabel->setString(fmt::format(
        "恭喜您！您已连续登录{}天，本次获得{}金豆奖励！\n记得连续登录天数越多，奖励越丰厚哦", days, granted));

  for (int index = 0; index < kDays; ++index) {
    // With 3 days and today unclaimed, indices 0 to 2 are coloured and show their amounts, 0 and 1
    // are stamped, and 3 and 4 are grey with "?". Claiming adds the stamp on index 2.
    const bool reached = index < days;
    slots[index]->setVisible(reached);
    greySlots[index]->setVisible(!reached);
    beanLabels[index]->setString(reached ? fmt::format("{}金豆", amounts[index]) : "?");
    if (reached) stamps[index]->setVisible(claimed || index + 1 < days);
  }

  // The sound and the falling stamp go with beans granted; without any, the dialog is filled
  // silently.
  if (granted <= 0) return;
  GameSound::getGameSound()->playAddGold();
  // `days - 1` is used as an index below, so it must lie within the ladder. A run of 7 days still
  // stamps all five in the loop above, but no stamp falls.
  if (!claimed || days < 1 || days > kDays) return;
  Sprite* stamp = stamps[days - 1];
  // Starts at eight times the fitted size and shrinks within 0.3 seconds to the scale that addDay
  // gave it.
  stamp->setScale(kStampStartScale * fitScale());
  stamp->runAction(act::scaleTo(kStampSeconds, fitScale()));
}

// Handed to the base dialog in the constructor as its callback.
void LayerLoginSend::quitCallBack() {
  _hall.setSMenuCursor(enCursor::Start);
}

void LayerLoginSend::Show() {
  show();
  _hall.setSMenuCursor(enCursor::GetGift);
}

void LayerLoginSend::showClaimed() {
  getButton->setVisible(false);
  moreButton->setVisible(true);
}

void LayerLoginSend::menuGetSendCallback() {
  // While the dialog is hidden a call must not send a request, nor move the cursor away from where
  // the hall has it.
  if (!isVisible()) return;
  NetManager::getNetManager()->ConnectionToPlaza(enRegisterAndLoginStatus_GetSendGold);
  hide();
  _hall.setSMenuCursor(enCursor::Start);
}

}  // namespace landlord
