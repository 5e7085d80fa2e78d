#include "table/layers/controls/LayerDelegate.h"

#include "core/Canvas.h"
#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"

namespace landlord {
namespace {

constexpr int kAboveDialogsPriority = -130;
/// Of the window's height: above the own play and clock, where it covers neither the own pass marker and
/// badges nor the hand.
constexpr float kSignY = 0.6f;

}  // namespace

Ref<LayerDelegate> LayerDelegate::create() {
  return make<LayerDelegate>();
}

LayerDelegate::LayerDelegate() {
  addChild(Sprite::create("delegating.png"), changePoint(0.5f, kSignY))->setScaleX(changeDX(1));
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
