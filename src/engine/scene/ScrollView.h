// A clipped window, placed by its bottom-left corner, onto a strip of pages as wide as itself. A drag
// moves the strip, is no tap for the menus inside, and ends on a whole page.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class ScrollView : public Layer {
 public:
  static Ref<ScrollView> create(Size viewSize, int pages);
  ScrollView(Size viewSize, int pages);

  /// The strip, to which the content is added.
  Node* container() const { return _container; }
  /// The strip's position: x is 0 on the first page and negative after it.
  Point contentOffset() const { return _container->position(); }

  /// The page shown or being moved to, from 0.
  int page() const { return _page; }
  /// Moves to the page's own offset, starting in the next frame; at once for 0 seconds.
  void scrollToPage(int page, float seconds);

  /// Told the new page when a swipe changes it.
  std::function<void(int page)> onSwipe;

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;
  bool watchesDescendants() const override { return true; }

 private:
  Node* _container;
  int _pages;
  int _page = 0;
  bool _dragging = false;
};

}  // namespace landlord
