// One station's tile: its picture, its base score and the beans that it takes to enter.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

class Label;
struct StationEx;

/// Placed by its bottom-left corner.
class LayerOfRoomItem : public Node {
 public:
  /// The tile's button goes into `menu`, which the tile then owns.
  static Ref<LayerOfRoomItem> create(const StationEx& station, Ref<Menu> menu, Callback onTap);
  LayerOfRoomItem(const StationEx& station, Ref<Menu> menu, Callback onTap);

  /// The frame that stands for a station of that name.
  static std::string_view pictureFor(std::string_view stationName);

  /// A focused tile glows.
  void setFocused(bool focused);

  Label* JinDouLabelTTF() const { return _entryBeansLabel; }
  Label* DiZhuLabelTTF() const { return _baseScoreLabel; }

 private:
  void menuRoomItemCallback();

  Label* _entryBeansLabel;
  Label* _baseScoreLabel;
  Node* _picture;
  Node* _glow;
  Callback _onTap;
};

}  // namespace landlord
