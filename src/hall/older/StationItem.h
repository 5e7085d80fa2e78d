// A station's tile in the older room list, with the badge of its kind. Its list hands it the touches.
#pragma once

#include "ui/controls/TouchNode.h"

namespace landlord {

struct StationEx;

class StationItem : public TouchNode {
 public:
  static Ref<StationItem> create(const StationEx& station, Callback onTap);
  StationItem(const StationEx& station, Callback onTap);

  /// Where it takes touches, in its list's space: the background's size, centred on the tile's position.
  Rect getBindingRect() const;

  bool ccTouchBegan(const Touch& touch) override { return holds(touch); }
  void ccTouchEnded(const Touch& touch) override;

 private:
  void addBadge(int stationType);
  bool holds(const Touch& touch) const;

  Callback _onTap;
  Size _backgroundSize;
};

}  // namespace landlord
