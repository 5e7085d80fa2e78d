/*
 * Lays an area's stations out as a row of tiles and shows them page by page through a clip. The
 * inner list builds the tiles and sends a tap on to the room manager; the outer layer scrolls that
 * list and reports when a drag has changed the page. A station's index serves as tile tag,
 * position and entry argument alike, so the three must stay in step.
 */
#include "hall/older/LayerNetRoomList.h"

#include "core/Canvas.h"
#include "hall/older/StationItem.h"

namespace landlord {
namespace {

/// From the clip's top edge to the tiles' touch areas, as a fraction of the window's height.
constexpr float kTopMargin = 0.0775f;

/// The centre of a tile, with equal gaps around the three of its page.
Point tilePosition(int index, Rect clip, Rect tile) {
  constexpr int kPerPage = StationList::kTilesPerPage;
  const int page = index / kPerPage;
  // Three tiles leave four gaps. With a clip 1000 wide and tiles of 300, the gap is 25; index 4
  // lies on page 1 in column 1, so its left edge is 1000 + 25 + 325 = 1350 and its centre 1500.
  const float gap = (clip.width - kPerPage * tile.width) / (kPerPage + 1);
  const float left =
      static_cast<float>(page) * clip.width + gap + static_cast<float>(index % kPerPage) * (gap + tile.width);
  return {left + tile.width / 2, clip.top() - changePoint(0, kTopMargin).y - tile.height / fitScale() / 2};
}

}  // namespace

Ref<StationList> StationList::create(Rect clip, enStationArea area) {
  return make<StationList>(clip, area);
}

StationList::StationList(Rect clip, enStationArea area) : _clip(clip), _area(area) {
  setData(createStationList(), kTilesPerPage, 1);
}

int StationList::createStationList() {
  int index = 0;
  for (const StationEx& station : RoomManager::getRoomManager()->getStationEx(_area)) {
    // The index is captured by value, before the increment below, so each tile keeps its own.
    const auto enter = [this, index] { menuSelectStationCallback(index); };
    StationItem* tile = addChild(StationItem::create(station, enter), 0, index);
    tile->setPosition(tilePosition(index++, _clip, tile->getBindingRect()));
  }
  return index;
}

void StationList::menuSelectStationCallback(int tag) const {
  RoomManager::getRoomManager()->enterRoom(_area, tag);
}

Ref<LayerNetRoomList> LayerNetRoomList::create(Rect clip, enStationArea area) {
  return make<LayerNetRoomList>(clip, area);
}

LayerNetRoomList::LayerNetRoomList(Rect clip, enStationArea area) {
  StationList* stations = addChild(StationList::create(clip, area), 1);
  SetScissorParam(clip);
  setScrollNode(stations);
  // The page count is known only after the list has made its tiles.
  setTotalPage(stations->getTotalPage());
  setPage(0);
}

void LayerNetRoomList::ccTouchEnded(const Touch& touch) {
  // The base class decides whether the drag turns the page, so the number is compared before and
  // after. Turns made by code don't pass through here and raise no onSwipe.
  const int before = page();
  PagedScrollLayer::ccTouchEnded(touch);
  if (page() != before && onSwipe) onSwipe(page());
}

}  // namespace landlord
