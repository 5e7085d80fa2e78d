/*
 * Builds a framed dialog around the window's centre and makes it modal. Construction and later
 * rebuilding both go through `reset`, which empties the dialog, records the frame's rectangle and
 * places the close button and title by its top corners. `show` adds the touch registration to what
 * `Dialog` does, and `Dialog::hide` gives it up again.
 */
#include "ui/dialogs/LayerDlgBase.h"

#include "core/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/pictures/NinePic.h"

namespace landlord {
namespace {

// From the frame's nearest top corner, in design points along the width.
constexpr Point kCloseOffset{-52, -9};
constexpr Point kTitleOffset{25, -20};

}  // namespace

Ref<LayerDlgBase> LayerDlgBase::layerWithWidthHeight(float width, float height, std::string_view title,
                                                     bool sideDecorations, Callback onCancel) {
  return make<LayerDlgBase>(width, height, title, sideDecorations, std::move(onCancel));
}

LayerDlgBase::LayerDlgBase(float width, float height, std::string_view title, bool sideDecorations,
                           Callback onCancel) {
  initWithWidthHeight(width, height, title, sideDecorations, std::move(onCancel));
}

void LayerDlgBase::initWithWidthHeight(float width, float height, std::string_view title,
                                       bool sideDecorations, Callback onCancel) {
  setCancelCallBack(std::move(onCancel));
  reset(width, height, title, sideDecorations);
}

void LayerDlgBase::reset(float width, float height, std::string_view title, bool sideDecorations) {
  clearContent();
  const Point centre = winSize().centre();
  const float unit = changeDX(1);
  _frameRect = {centre.x - width / 2, centre.y - height / 2, width, height};
  addChild(NinePic::create("box", width, height, centre));

  // Must come before `addButton`, which puts its item into this menu; `clearContent` has removed
  // the former one.
  addMenu(kDepthContent);
  // With a unit of 1, a frame 600 wide centred at x = 640 ends at 940, which puts the button at x
  // = 888.
  const Point closeAt = Point{_frameRect.right(), _frameRect.top()} + kCloseOffset * unit;
  addButton(
      "close0.png", "close1.png", [this] { menuCancelCallback(); }, closeAt, kTagClose)
      ->setVisible(false);

  if (!title.empty())
    addImage(title, Point{_frameRect.x, _frameRect.top()} + kTitleOffset * unit)->setAnchor(kAnchorLeft);
  if (sideDecorations) addSideDecorations(width);
}

void LayerDlgBase::show(const std::string& text, int seconds, int priority) {
  // `Dialog::show` makes the same test, but its return would not stop this method from registering
  // the touches a second time.
  if (isVisible()) return;
  Dialog::show(text, seconds, priority);
  registerTouches(priority, true);
}

void LayerDlgBase::hide() {
  Log::debug("LayerDlgBase::hide()");
  if (isVisible()) Log::debug("LayerDlgBase::hide 移除 delegate ");
  Dialog::hide();
}

}  // namespace landlord
