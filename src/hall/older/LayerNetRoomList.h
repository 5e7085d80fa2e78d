// The older room list's stations: tiles in pages of three. A tap on a tile enters its station.
#pragma once

#include <functional>

#include "core/rooms/RoomManager.h"
#include "ui/controls/PagedScrollLayer.h"
#include "ui/controls/ScrollItems.h"

namespace landlord {

class StationList : public ScrollItems {
 public:
  static constexpr int kTilesPerPage = 3;

  /// `clip` is one page, in window points.
  static Ref<StationList> create(Rect clip, enStationArea area);
  StationList(Rect clip, enStationArea area);

 private:
  /// A tile for each of the area's stations, tagged by its index; answers how many.
  int createStationList();
  void menuSelectStationCallback(int tag) const;

  Rect _clip;
  enStationArea _area;
};

class LayerNetRoomList : public PagedScrollLayer {
 public:
  static Ref<LayerNetRoomList> create(Rect clip, enStationArea area);
  LayerNetRoomList(Rect clip, enStationArea area);

  /// Told the page that a drag has turned the list to.
  std::function<void(int page)> onSwipe;

  void ccTouchEnded(const Touch& touch) override;
};

}  // namespace landlord
