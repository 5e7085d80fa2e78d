/*
 * Lays items out in pages of columns and rows and passes touches on to them. `setPos` relies on
 * the grid from `setData` and the page size from `setScissorArea`, so both come before it. Pages
 * lie side by side, one area width apart, and `forward` offers a touch to the items on all of
 * them, leaving each item to do its own hit test.
 */
#include "ui/controls/ScrollItems.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/controls/TouchNode.h"

namespace landlord {
namespace {

/// Where cell `index` starts, of `count` cells with equal gaps around them on a line of this length.
float cellStart(int index, int count, float cell, float length) {
  // Three cells of 100 on a line of 400 leave gaps of 25 and start at 25, 150 and 275. Cells too
  // large for the line get a negative gap and overlap.
  const float gap = (length - cell * static_cast<float>(count)) / static_cast<float>(count + 1);
  return gap + static_cast<float>(index) * (gap + cell);
}

}  // namespace

Ref<ScrollItems> ScrollItems::create() {
  return make<ScrollItems>();
}

void ScrollItems::setData(int itemsCount, int columns, int rows) {
  _itemsCount = std::max(itemsCount, 0);
  // The lower bound of 1 here and for the rows keeps `_itemsPerPage` from being zero, which would
  // break the divisions below.
  _columns = std::max(columns, 1);
  _rows = std::max(rows, 1);
  _itemsPerPage = _columns * _rows;
  Log::debug(" ScrollItems::setData _itemsPerPage = {}, _itemsCount = {}", _itemsPerPage, _itemsCount);
}

int ScrollItems::getTotalPage() const {
  Log::debug("ScrollItems::getTotalPage 1");
  const int pages = _itemsCount / _itemsPerPage;
  Log::debug("ScrollItems::getTotalPage2 ");
  const bool partPage = _itemsCount % _itemsPerPage != 0;
  Log::debug("ScrollItems::getTotalPage3 ");
  return pages + (partPage ? 1 : 0);
}

void ScrollItems::setPos(Node& item, int index) const {
  // With 3 columns and 2 rows, index 7 lands on page 1, row 0, column 1.
  const int page = index / _itemsPerPage;
  const int row = index / _columns % _rows;
  // Measured as drawn, so a scaled item still gets equal gaps.
  const float width = item.contentSize().width * item.scaleX();
  const float height = item.contentSize().height * item.scaleY();
  item.setPosition(
      static_cast<float>(page) * _area.width + cellStart(index % _columns, _columns, width, _area.width),
      _area.top() - cellStart(row, _rows, height, _area.height));
  Log::debug("item {} ,x = {}, y = {}", index, item.position().x, item.position().y);
}

template <class Handler>
void ScrollItems::forward(Handler handler, const Touch& touch) {
  for (int tag = 0; tag < _itemsCount; ++tag) {
    auto* item = childByTag<TouchNode>(tag);
    if (!item) continue;
    // A handler may run a callback that removes the item; this reference keeps it alive until the
    // handler returns.
    const Ref<Node> keptAlive = item->shared_from_this();
    (item->*handler)(touch);
  }
}

bool ScrollItems::ccTouchBegan(const Touch& touch) {
  forward(&TouchNode::ccTouchBegan, touch);
  return true;
}

void ScrollItems::ccTouchMoved(const Touch& touch) {
  forward(&TouchNode::ccTouchMoved, touch);
}

void ScrollItems::ccTouchEnded(const Touch& touch) {
  forward(&TouchNode::ccTouchEnded, touch);
}

void ScrollItems::ccTouchCancelled(const Touch& touch) {
  forward(&TouchNode::ccTouchCancelled, touch);
}

}  // namespace landlord
