#include "table/layers/controls/LayerDelegate.h"

#include "core/Canvas.h"
#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"

namespace landlord {
namespace {

constexpr int kAboveDialogsPriority = -130;
/// Of the window's height: across the foot of the hand, where it hides no card's value and no play.
constexpr float kSignY = 0.125f;

}  // namespace

Ref<LayerDelegate> LayerDelegate::create() {
  return make<LayerDelegate>();
}

LayerDelegate::LayerDelegate() {
  addChild(Sprite::create("delegating.png"), changePoint(0.5f, kSignY));
  setVisible(false);
}

void LayerDelegate::ShowDelegate() {
  registerTouches(kAboveDialogsPriority, true);
  setVisible(true);
  CGameView::getGameView()->OnButtonAutoOut();
}

void LayerDelegate::CloseDelegate() {
  if (!isVisible()) return;
  unregisterTouches();
  setVisible(false);
  CGameView::getGameView()->OnBtnAutoCancel();
}

}  // namespace landlord
