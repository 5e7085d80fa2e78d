/*
 * Slides a wide content layer behind a fixed window. A touch that begins in the window drags the
 * content; its end picks the page by the distance dragged, and `Move` slides there while `_moving`
 * refuses new touches. Each touch step is also passed on to the content. `_page` is the target of
 * every slide, and the number of dots serves as the number of pages, so the window and the dots
 * must be set before pages can be turned.
 */
#include "ui/controls/PagedScrollLayer.h"

#include <cmath>

#include "core/Canvas.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "ui/controls/ScrollItems.h"

namespace landlord {
namespace {

// A drag of 35 points falls between this limit and the next: it turns no page, yet is no tap
// either, so the content slides back and its items get a cancelled touch.
constexpr float kPageTurnDistance = 40;
constexpr float kTapDistance = 30;
constexpr float kSlideSeconds = 0.5f;
constexpr std::string_view kSlide = "slide";

constexpr std::string_view kDot = "pageselect.png";
constexpr std::string_view kLitDot = "pageselectfocus.png";
constexpr Point kDotSpacing{0.01f, 0.07f};  ///< The gap and the height above the bottom, as window fractions.
constexpr float kDotRise = 50;
constexpr int kDepthDots = 1;

constexpr float kRoomBelowCards = 28, kRoomAboveCards = 10;

}  // namespace

Ref<PagedScrollLayer> PagedScrollLayer::create() {
  return make<PagedScrollLayer>();
}

// Only a weak reference is kept. Once the content is gone, `content()` answers null and the
// methods that need it return early.
void PagedScrollLayer::setScrollNode(Layer* content) {
  _content = content ? content->weak_from_this() : std::weak_ptr<Node>();
}

void PagedScrollLayer::SetScissorParam(Rect window) {
  _window = window;
  setClip(window);
}

void PagedScrollLayer::setTotalPage(int pages) {
  for (const Ref<Sprite>& dot : _dots) dot->removeFromParent();
  _dots.clear();

  const Point spacing = changePoint(kDotSpacing.x, kDotSpacing.y);
  for (int index = 0; index < pages; ++index) {
    const Ref<Sprite>& dot = _dots.emplace_back(Sprite::create(kDot));
    const float pitch = dot->contentSize().width + spacing.x;
    // Four pages at a pitch of 20 give -40, -20, 0 and 20. As the dots are anchored at their left
    // edge, the row is centred but for one trailing gap.
    const float fromCentre = (static_cast<float>(index) - static_cast<float>(pages) / 2) * pitch;
    dot->setAnchor(kAnchorBottomLeft);
    addChild(dot, {_window.centre().x + fromCentre, _window.y + spacing.y + kDotRise}, kDepthDots, index);
  }
}

// The window goes first because the dots are placed by it, and the dots come before `setPage`,
// which lights one of them. The grid must have its data by now, or its page count would be wrong.
void PagedScrollLayer::layOutCards(ScrollItems& grid, Rect window) {
  SetScissorParam(window);
  grid.setScissorArea({window.x, window.y + kRoomBelowCards, window.width,
                       window.height - kRoomBelowCards - kRoomAboveCards});
  setTotalPage(grid.getTotalPage());
  setPage(0);
}

void PagedScrollLayer::setPage(int page) {
  if (!content()) return;
  _page = page;
  setScrollPos();
  PageChange(page);
}

void PagedScrollLayer::setScrollPos() {
  if (const Ref<Layer> layer = content()) layer->setPosition(pagePosition());
}

void PagedScrollLayer::NextPage() {
  // The signed size matters: with no dots the limit is -1 and the page stays put, where an
  // unsigned one would wrap round to a huge number.
  if (_page < std::ssize(_dots) - 1) PageChange(++_page);
}

void PagedScrollLayer::PrevPage() {
  if (_page > 0) PageChange(--_page);
}

void PagedScrollLayer::moveActionCallback() {
  _moving = false;
}

void PagedScrollLayer::Move() {
  const Ref<Layer> layer = content();
  if (!layer) return;
  // Ends a slide still under way, so that two of them never pull the content to different places.
  layer->stopAction(kSlide);
  layer->runAction(act::moveTo(kSlideSeconds, pagePosition()), kSlide);
  // The layer times the slide itself, because the content may be replaced meanwhile.
  stopAction(kSlide);
  runAction(act::sequence({act::delay(kSlideSeconds), act::call([this] { moveActionCallback(); })}), kSlide);
}

void PagedScrollLayer::PageChange(int page) {
  int index = 0;
  for (const Ref<Sprite>& dot : _dots) dot->setFrame(index++ == page ? kLitDot : kDot);
}

void PagedScrollLayer::show(int priority) {
  // A second call does nothing, which keeps the touches from being registered twice.
  if (isVisible()) return;
  setVisible(true);
  registerTouches(priority, true);
}

void PagedScrollLayer::hide() {
  setVisible(false);
  unregisterTouches();
}

bool PagedScrollLayer::ccTouchBegan(const Touch& touch) {
  const Ref<Layer> layer = content();
  if (!layer) return false;
  if (_moving) {
    Log::debug("PagedScrollLayer::ccTouchBegan moving, touch refused");
    return false;
  }
  if (!isShown() || !_window.contains(convertToNodeSpace(touch.location))) return false;
  // Moves are measured from here, not added up step by step, so the content stays level with the
  // finger.
  _contentStartX = layer->position().x;
  layer->ccTouchBegan(touch);
  return true;
}

void PagedScrollLayer::ccTouchMoved(const Touch& touch) {
  const Ref<Layer> layer = content();
  if (!layer) return;
  Log::debug("PagedScrollLayer::ccTouchMoved x = {}", touch.location.x);
  layer->setPosition(_contentStartX + touch.location.x - touch.start.x, 0);
  layer->ccTouchMoved(touch);
}

void PagedScrollLayer::ccTouchEnded(const Touch& touch) {
  const Ref<Layer> layer = content();
  if (!layer) return;
  const float distance = touch.location.x - touch.start.x;
  if (distance > kPageTurnDistance) PrevPage();
  if (distance < -kPageTurnDistance) NextPage();
  _moving = true;
  Move();
  if (std::abs(distance) < kTapDistance)
    layer->ccTouchEnded(touch);
  else
    layer->ccTouchCancelled(touch);
}

Ref<Layer> PagedScrollLayer::content() const {
  return std::static_pointer_cast<Layer>(_content.lock());
}

Point PagedScrollLayer::pagePosition() const {
  // With a window at x 100 and 600 wide, page 2 puts the content at 100 - 1200 = -1100, which
  // brings its third page into the window.
  return {_window.x - static_cast<float>(_page) * _window.width, 0};
}

}  // namespace landlord
