/*
 * Shows the notice that `GlobalData` holds at construction, on a panel smaller than the window,
 * and lets a caller replace the text afterwards.
 */
#include "account/dialogs/LayerNotice.h"

#include "core/Canvas.h"
#include "core/GlobalData.h"
#include "engine/scene/Label.h"
#include "ui/Style.h"

namespace landlord {
namespace {

// Fractions of the window.
constexpr float kPanelShare = 2.0f / 3;
constexpr Point kHeading{0.5f, 0.77f}, kClose{0.76f, 0.78f}, kText{0.5f, 0.48f};
// Half the window's width, to stay inside a panel that takes two thirds.
constexpr Size kTextBox{0.5f, 0.4f};

constexpr int kFontSize = CommonFunction::GetValueByDev(13);
constexpr Color kTextColor{242, 242, 242};
constexpr int kTouchPriority = 0;

}  // namespace

Ref<LayerNotice> LayerNotice::create() {
  return make<LayerNotice>();
}

LayerNotice::LayerNotice() : ReadingPage({kPanelShare, "notice.png", kHeading, kClose, kTouchPriority}) {
  // `changePoint` serves for a size here: a 1280 by 720 window gives a box of 640 by 288.
  const auto [width, height] = changePoint(kTextBox.width, kTextBox.height);
  _text = addChild(Label::create(GlobalData::getGlobalData()->notice, kTextFont, kFontSize, {width, height},
                                 Align::Centre, VAlign::Centre),
                   changePoint(kText.x, kText.y), kDepthText);
  _text->setColor(kTextColor);
}

// Box, font and colour stay as built. `GlobalData` is not changed, so the next `LayerNotice`
// starts from the notice there.
void LayerNotice::SetNoticeMsg(std::string_view text) {
  _text->setString(text);
}

}  // namespace landlord
