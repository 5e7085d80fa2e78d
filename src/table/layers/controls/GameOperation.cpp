/*
 * Shows a small tray of tools over the table and takes touches only while it is open.
 * ShowOperation and HideOperation change visibility and touch registration together, and the two
 * must stay in step, or a hidden tray would go on taking touches. The tools act through the game
 * view, the scene and the game menu.
 */
#include "table/layers/controls/GameOperation.h"

#include "core/Canvas.h"
#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

constexpr Point kTray{0.43f, 0.82f}, kFriendsButton{0.47f, 0.835f};  ///< Fractions of the window.
constexpr float kSortButtonInset = 40;
constexpr int kTipSeconds = 2;

Ref<MenuItem> toolButton(const std::string& name, Callback onClick) {
  // The name "paixu" gives the frames "paixu0.png" and "paixu1.png".
  return MenuItem::create(Sprite::create(name + "0.png"), Sprite::create(name + "1.png"), std::move(onClick));
}

}  // namespace

Ref<GameOperation> GameOperation::create() {
  return make<GameOperation>();
}

GameOperation::GameOperation()
    : _tray(addChild(Sprite::create("tuopan.png"), changePoint(kTray.x, kTray.y))) {
  const Point friendsPlace = changePoint(kFriendsButton.x, kFriendsButton.y);
  // Measured from the tray's edge, so the tray must exist already: a right edge at 700 puts the
  // button at 660.
  const Point sortPlace{_tray->boundingBox().right() - kSortButtonInset, friendsPlace.y};
  Menu* menu = addChild(Menu::create());
  menu->addChild(toolButton("haoyou", [this] { haoyouClick(); }), friendsPlace);
  menu->addChild(toolButton("paixu", [this] { paixuClick(); }), sortPlace);
  setVisible(false);
}

void GameOperation::ShowOperation() {
  setVisible(true);
  registerTouches(0, true);
}

void GameOperation::HideOperation() {
  setVisible(false);
  unregisterTouches();
}

void GameOperation::haoyouClick() {
  HideOperation();
}

void GameOperation::paixuClick() {
  CGameView* view = CGameView::getGameView();
  view->switchSort();
  SceneNetGame::of(*this)->getLayerMark()->showTip(
      view->m_nSortType == kSortByGroups ? "牌按牌型排序" : "牌按大小排序", kTipSeconds);
}

void GameOperation::shezhiClick() {
  SceneNetGame::of(*this)->showSettings();
  HideOperation();
}

void GameOperation::tuoguanClick() {
  SceneNetGame::of(*this)->getGameMenu()->tuoguanClick();
  HideOperation();
}

void GameOperation::ccTouchEnded(const Touch& touch) {
  if (!_tray->hitTest(touch.location)) HideOperation();
}

}  // namespace landlord
