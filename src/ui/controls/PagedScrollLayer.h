// A clipped window onto a wide layer that is dragged sideways a page at a time, with a dot for each page.
// A short touch reaches the content as a tap, a drag as a cancelled touch.
//
// Set it up with `setScrollNode`, `SetScissorParam`, `setTotalPage` and `setPage`. It starts visible but
// without touches, so hide it before the first `show`.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace landlord {

class ScrollItems;
class Sprite;

class PagedScrollLayer : public Layer {
 public:
  static Ref<PagedScrollLayer> create();

  /// The content, which the owner adds as a child.
  void setScrollNode(Layer* content);
  /// The window: what is drawn, where touches begin, and a page's width.
  void SetScissorParam(Rect window);
  /// Replaces the dots.
  void setTotalPage(int pages);

  /// Jumps to a page, which need not exist.
  void setPage(int page);
  void setScrollPos();
  int page() const { return _page; }
  /// These two only count and mark the page; `Move` then slides to it.
  void NextPage();
  void PrevPage();
  void Move();
  /// Lights the page's dot.
  virtual void PageChange(int page);

  /// While hidden: shows the layer and swallows the touches in its window at this priority.
  void show(int priority);
  void hide();

  /// Refuses while the content slides after a touch.
  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  /// A touch that the system takes away is left to the layer, which drops it: the content stays where the
  /// finger left it until the next touch.
  void ccTouchEnded(const Touch& touch) override;

 protected:
  /// The whole set-up for a grid of cards that is the scroll node: it fills the window but for a strip at
  /// the bottom and a thinner one at the top, and shows its first page. The dots stand where they always do,
  /// so a grid of two rows wants a window wide enough for them to fit between its columns.
  void layOutCards(ScrollItems& grid, Rect window);

 private:
  Ref<Layer> content() const;
  Point pagePosition() const;
  /// The slide has ended: touches are taken again.
  void moveActionCallback();

  std::weak_ptr<Node> _content;
  std::vector<Ref<Sprite>> _dots;
  Rect _window;
  float _contentStartX = 0;
  int _page = 0;
  bool _moving = false;
};

}  // namespace landlord
