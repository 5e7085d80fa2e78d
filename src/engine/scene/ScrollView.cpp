/*
 * Turns a horizontal drag into a move of the strip and, on release, into a slide to a whole page.
 * `_dragging` is set once a touch has gone far enough, and until then the later touch steps do
 * nothing. `_page` changes only in scrollToPage, and a drag is measured from that page's offset,
 * not from where the strip happens to be.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Action.h"

namespace landlord {
namespace {

constexpr float kDragDistance = 12;   // From here on a touch is a drag.
constexpr float kSwipeDistance = 80;  // From here on a drag turns the page.
constexpr float kOverscroll = 60;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

Ref<ScrollView> ScrollView::create(Size viewSize, int pages) {
  return make<ScrollView>(viewSize, pages);
}

// At least one page, even for an empty list: std::clamp in scrollToPage needs `_pages - 1` to be
// no less than 0.
ScrollView::ScrollView(Size viewSize, int pages)
    : _container(addChild(Node::create())), _pages(std::max(pages, 1)) {
  setContentSize(viewSize);
  setClip({0, 0, viewSize.width, viewSize.height});
  _container->setContentSize({viewSize.width * _pages, viewSize.height});
  registerTouches(0, true);
}

void ScrollView::scrollToPage(int page, float seconds) {
  _page = std::clamp(page, 0, _pages - 1);
  const Point offset{-contentSize().width * _page, 0};
  _container->stopAllActions();
  if (seconds > 0) {
    _container->runAction(act::moveTo(seconds, offset));
  } else {
    _container->setPosition(offset);
  }
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
  _dragging = false;
  return isShown() && hitTest(touch.location);
}

void ScrollView::ccTouchMoved(const Touch& touch) {
  const float dragged = touch.location.x - touch.start.x;
  if (!_dragging && std::abs(dragged) < kDragDistance) return;
  // The exchange lets this run once per drag. A slide still under way has to stop, or it would go
  // on moving the strip against the finger.
  if (!std::exchange(_dragging, true)) {
    _container->stopAllActions();
    Input::takeTouch(*this);
  }
  const float width = contentSize().width;
  // With three pages of width 978 and page 1 shown, a drag of -100 puts the strip at -1078, within
  // -2016 to 60.
  _container->setPosition(
      std::clamp(dragged - width * _page, -width * (_pages - 1) - kOverscroll, kOverscroll), 0);
}

void ScrollView::ccTouchEnded(const Touch& touch) {
  if (!_dragging) return;
  const float dragged = touch.location.x - touch.start.x;
  const int before = _page;
  // The comparisons count as 0 or 1: -81 goes a page on, 81 a page back, and exactly 80 slides
  // back. At either end the clamp keeps the page, so onSwipe is not called.
  scrollToPage(_page + (dragged < -kSwipeDistance) - (dragged > kSwipeDistance), kSettleSeconds);
  if (_page != before && onSwipe) onSwipe(_page);
}

void ScrollView::ccTouchCancelled(const Touch& /*touch*/) {
  if (_dragging) scrollToPage(_page, kSettleSeconds);
}

}  // namespace landlord
