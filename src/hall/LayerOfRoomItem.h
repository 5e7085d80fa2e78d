// One station's tile: its picture, its base score and the beans that it takes to enter.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

struct StationEx;

/// Placed by its bottom-left corner.
class LayerOfRoomItem : public Node {
 public:
  /// The tile's button goes into `menu`, which the tile then owns.
  static Ref<LayerOfRoomItem> create(const StationEx& station, Ref<Menu> menu, Callback onTap);
  LayerOfRoomItem(const StationEx& station, Ref<Menu> menu, Callback onTap);

  /// The frame that stands for a station of that name.
  static std::string_view pictureFor(std::string_view stationName);

  /// A focused tile glows, and its picture bobs.
  void setFocused(bool focused);

 private:
  Node* _glow;
  Node* _picture;
};

}  // namespace landlord
