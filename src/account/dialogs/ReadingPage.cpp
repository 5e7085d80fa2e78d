/*
 * Builds a reading page from the fractions in its `Look` and switches it on and off. Visibility
 * and touch registration change together in `show` and `hide`.
 */
#include "account/dialogs/ReadingPage.h"

#include "core/Canvas.h"
#include "engine/Director.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/pictures/NinePic.h"

namespace landlord {
namespace {

constexpr uint8_t kDimming = 150;

}  // namespace

ReadingPage::ReadingPage(const Look& look) : MenuLayer(kBlack, kDimming), _touchPriority(look.touchPriority) {
  SpriteFrameCache::loadSheet("Image/help/help.plist");
  const Size window = winSize();
  // One share serves both sides, so the panel keeps the window's proportions: 0.5 of a 1000 by 600
  // window gives 500 by 300.
  addChild(NinePic::create("dlg", window.width * look.panelShare, window.height * look.panelShare,
                           window.centre()),
           kDepthPanel);
  addChild(Sprite::create(look.heading), changePoint(look.headingPlace.x, look.headingPlace.y), kDepthText);
  addMenu(kDepthPanel)
      ->addChild(FrameImageMenuItem::itemFromNormalImageFrame("closeblue.png", "closered.png",
                                                              [this] { menuCloseCallback(); }),
                 changePoint(look.closePlace.x, look.closePlace.y));
  setVisible(false);
}

void ReadingPage::show() {
  setVisible(true);
  registerTouches(_touchPriority, true);
}

void ReadingPage::hide() {
  setVisible(false);
  // Without this the hidden page would go on swallowing touches.
  unregisterTouches();
}

}  // namespace landlord
