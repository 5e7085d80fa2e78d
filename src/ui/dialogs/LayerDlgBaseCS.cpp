/*
 * Builds a dialog around one frame picture, whose rectangle on screen then places the title and
 * the side ornaments. `reset` does the building, for the constructor as well, and leaves the
 * dialog hidden with an empty menu. `show` is inherited unchanged, so no touches are registered
 * for the dialog itself.
 */
#include "ui/dialogs/LayerDlgBaseCS.h"

#include "core/Canvas.h"
#include "engine/Log.h"
#include "ui/Backdrop.h"

namespace landlord {
namespace {

constexpr int kTagTitle = -2;
constexpr float kTitleGap = 10;

}  // namespace

Ref<LayerDlgBaseCS> LayerDlgBaseCS::layerWithWidthHeight(std::string_view title, bool sideDecorations,
                                                         Callback onCancel) {
  return make<LayerDlgBaseCS>(title, sideDecorations, std::move(onCancel));
}

LayerDlgBaseCS::LayerDlgBaseCS(std::string_view title, bool sideDecorations, Callback onCancel,
                               bool background) {
  initWithWidthHeight(title, sideDecorations, std::move(onCancel), background);
}

void LayerDlgBaseCS::initWithWidthHeight(std::string_view title, bool sideDecorations, Callback onCancel,
                                         bool background) {
  setCancelCallBack(std::move(onCancel));
  reset(title, sideDecorations, background);
}

void LayerDlgBaseCS::hide() {
  Log::debug("LayerDlgBaseCS::hide()");
  if (isVisible()) Log::debug("LayerDlgBaseCS::hide 移除 delegate ");
  Dialog::hide();
}

void LayerDlgBaseCS::reset(std::string_view title, bool sideDecorations, bool background) {
  clearContent();
  SpriteFrameCache::loadSheet("Image/Exchange/Exchange.plist");
  if (background) addChild(makeBackdrop("Image/background/bg_03.png"));
  // The content is placed by design points, so the frame widens with the window too.
  Sprite* frame = addImage("dialogCS.png", ptp(kDesignSize.centre()));
  // The scale is set before the rectangle is read, so that the title and ornaments follow the
  // widened frame.
  frame->setScaleX(changeDX(1));
  _frameRect = frame->boundingBox();
  ChangeTitle(title);
  addMenu(0);
  if (sideDecorations) addSideDecorations(_frameRect.width);
}

// Relies on `_frameRect`, so `reset` calls it only after measuring the frame. There the old title
// is already gone, and an empty name leaves the dialog without one.
void LayerDlgBaseCS::ChangeTitle(std::string_view title) {
  if (title.empty()) return;
  removeChildByTag(kTagTitle);
  Sprite* picture = addImage(title, {}, 0, kTagTitle);
  // Placed after creation because the position depends on the picture's height: one 40 high has
  // its centre 10 + 20 = 30 below the frame's top.
  picture->setPosition(_frameRect.centre().x,
                       _frameRect.top() - kTitleGap - picture->contentSize().height / 2);
}

}  // namespace landlord
