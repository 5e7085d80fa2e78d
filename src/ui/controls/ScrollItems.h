// The content of a `PagedScrollLayer`: a grid of `TouchNode`s, page after page, each of which hears every
// touch. The items are the children tagged from 0; a tag without a child is skipped.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class ScrollItems : public Layer {
 public:
  static Ref<ScrollItems> create();

  /// One page of the grid.
  virtual void setScissorArea(Rect area) { _area = area; }
  /// A grid has at least one column and one row.
  void setData(int itemsCount, int columns, int rows);
  int getTotalPage() const;
  /// Places an item, anchored at its top-left corner, with equal gaps around it.
  void setPos(Node& item, int index) const;

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 private:
  template <class Handler>
  void forward(Handler handler, const Touch& touch);

  Rect _area;
  int _itemsCount = 0;
  int _columns = 1;
  int _rows = 1;
  int _itemsPerPage = 1;
};

}  // namespace landlord
