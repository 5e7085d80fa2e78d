/*
 * Shows the heads in a row that the player drags or steps through, and reports the choice once
 * through the callback given to `show`. The row hangs on `_index`: `arrange` places that head and
 * the others follow at fixed spacings. A drag moves the row but leaves `_index` alone until the
 * touch ends, when the head nearest the middle takes over. Each way of closing with an answer ends
 * in `selectRole`.
 */
#include "account/LayerPersnalSet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/pictures/HeadSprite.h"

namespace landlord {
namespace {

constexpr Color kVeil{27, 27, 13};
constexpr uint8_t kVeilOpacity = 204;

// Fractions of the window.
constexpr float kRowHeight = 0.6f, kArrowInset = 0.047f;
// Not fractions: these go through `ptp`, while the arrows go through `changePoint`.
constexpr Point kConfirmAt{870, 632}, kReturnAt{1092, 632};
constexpr float kSpacing = 180;
constexpr float kShrinkPerSpacing = 0.15f;
constexpr int kFirstIndex = 2;

/// A touch that moves less than this is a tap.
constexpr float kTapDistance = 10;
constexpr float kTapMarginLeft = 20;

constexpr int kDepthHeads = 2, kDepthButtons = 5;
constexpr int kTouchPriority = kModalTouchPriority - 1;

}  // namespace

Ref<LayerPersnalSet> LayerPersnalSet::layer() {
  return make<LayerPersnalSet>();
}

LayerPersnalSet::LayerPersnalSet() : MenuLayer(kVeil, kVeilOpacity) {
  // Pictures count from 1 and the array from 0, so `_heads[0]` shows head 1. `menuConfirmCallback`
  // adds the same 1 before it reports.
  for (int i = 0; i < kHeadCount; ++i) _heads[i] = addChild(Sprite::create(headFrame(i + 1)), kDepthHeads);
  centreOn(kFirstIndex);

  Menu* buttons = addMenu(kDepthButtons);
  const auto addButton = [&](std::string_view normal, std::string_view pressed, Point at, Callback callback) {
    buttons->addChild(FrameImageMenuItem::itemFromNormalImageFrame(normal, pressed, std::move(callback)), at);
  };
  addButton("return0.png", "return1.png", ptp(kReturnAt), [this] { menuReturnCallback(); });
  addButton("baocunxiugai_normal.png", {}, ptp(kConfirmAt), [this] { menuConfirmCallback(); });
  addButton("mm_btnarl.png", {}, changePoint(kArrowInset, kRowHeight), [this] { menuLeftCallback(); });
  addButton("mm_btnarr.png", {}, changePoint(1 - kArrowInset, kRowHeight), [this] { menuRightCallback(); });
}

// A second call before a choice replaces the callback, and the first opener is then not told.
void LayerPersnalSet::show(SetHead setHead, int index) {
  _setHead = std::move(setHead);
  setVisible(true);
  registerTouches(kTouchPriority, true);
  centreOn(index);
}

// The callback stays stored, but `selectRole` ignores calls while hidden and the next `show`
// overwrites it.
void LayerPersnalSet::hide() {
  unregisterTouches();
  setVisible(false);
}

void LayerPersnalSet::selectRole(int head) {
  Log::debug("SelectRol:{}", head);
  if (!isVisible()) return;
  hide();
  // Taken first: the opener may remove the chooser.
  if (const SetHead setHead = std::exchange(_setHead, {})) setHead(head);
}

// Jumps without animation, and cancels any offset a drag has left. Index -1 gives 0, and 4 gives
// 3.
void LayerPersnalSet::centreOn(int index) {
  _index = std::clamp(index, 0, kHeadCount - 1);
  arrange(winSize().width / 2);
}

void LayerPersnalSet::arrange(float x) {
  Sprite* centred = _heads[_index];
  centred->setPosition({x, winSize().height * kRowHeight});
  centred->setScale(getScale(x));
  setOtherSpritePosition(_index);
}

// Reads where head `k` stands, so `arrange` has to move that one first. With `k` = 2, head 0 lands
// two spacings to the left and head 3 one to the right.
void LayerPersnalSet::setOtherSpritePosition(int k) {
  const Point centre = _heads[k]->position();
  for (int j = 0; j < kHeadCount; ++j) {
    if (j == k) continue;
    _heads[j]->setPosition(centre + Point{changeDX(kSpacing) * static_cast<float>(j - k), 0});
    _heads[j]->setScale(getScale(_heads[j]->position().x));
  }
}

// Linear in the distance: 1 in the middle, 0.85 one spacing away, 0.7 at two and 0.55 at three,
// the farthest a head can be at rest.
float LayerPersnalSet::getScale(float x) {
  return 1 - std::abs(x - winSize().width / 2) / changeDX(kSpacing) * kShrinkPerSpacing;
}

bool LayerPersnalSet::ccTouchBegan(const Touch& touch) {
  // The menu goes first, since `menuHasTouch` then tells whether this touch belongs to a button or
  // starts a drag.
  const bool claimed = MenuLayer::ccTouchBegan(touch);
  if (!menuHasTouch()) {
    _dragOriginX = _heads[_index]->position().x;
    Log::debug("_selectSprite:{}", _index);
  }
  return claimed;
}

void LayerPersnalSet::ccTouchMoved(const Touch& touch) {
  if (menuHasTouch()) return MenuLayer::ccTouchMoved(touch);
  // Measured from the start of the touch, not from the last move, so errors don't add up: origin
  // 640, start 700 and finger at 760 put the head at 700.
  arrange(_dragOriginX + touch.location.x - touch.start.x);
}

void LayerPersnalSet::ccTouchEnded(const Touch& touch) {
  if (menuHasTouch()) return MenuLayer::ccTouchEnded(touch);
  // With heads 180 apart, dragging head 2 by 100 to the right leaves it 100 from the middle and
  // head 1 only 80, so head 1 is centred. On a tie the lower index wins.
  const auto nearest = std::ranges::min_element(
      _heads, {}, [](const Sprite* head) { return std::abs(head->position().x - winSize().width / 2); });
  centreOn(static_cast<int>(nearest - _heads.begin()));

  // Taken after centring, so a tap counts only on the head now in the middle; a tap on a side head
  // chooses nothing.
  Rect target = _heads[_index]->worldBox();
  target.x -= kTapMarginLeft;
  // Widening by the same amount as the shift keeps the right edge where it was.
  target.width += kTapMarginLeft;
  if (target.contains(touch.location) && std::abs(touch.location.x - touch.start.x) < kTapDistance)
    menuConfirmCallback();
}

}  // namespace landlord
