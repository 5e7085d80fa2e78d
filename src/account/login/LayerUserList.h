// The login dialog's drop-down list of the accounts remembered on this device. It starts hidden, and takes
// every touch while it is open.
#pragma once

#include "core/store/UserXML.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

namespace landlord {

class LayerUserList : public Layer {
 public:
  using OnSelect = std::function<void(const UserXMLInfo&)>;

  static Ref<LayerUserList> create(OnSelect onSelect);
  explicit LayerUserList(OnSelect onSelect);

  void showUserList();
  void closeUserList();

  /// A touch outside the list closes it. The rows hear the rest of a touch only if they took its beginning.
  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 private:
  void reset();
  void menuSelectCallback(const UserXMLInfo& account);
  void menuDeleteCallback(int slot);

  OnSelect _onSelect;
  /// Every row and delete button.
  Menu* rowMenu;
  bool rowMenuTouched = false;
  /// In window points.
  Rect touchArea;
};

}  // namespace landlord
