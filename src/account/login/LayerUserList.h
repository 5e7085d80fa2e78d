// The login dialog's drop-down list of the accounts remembered on this device. It starts hidden, and takes
// every touch while it is open.
#pragma once

#include "core/store/UserXML.h"
#include "ui/MenuLayer.h"

namespace landlord {

class LayerUserList : public MenuLayer<> {
 public:
  using OnSelect = std::function<void(const UserXMLInfo&)>;

  static Ref<LayerUserList> create(OnSelect onSelect);
  explicit LayerUserList(OnSelect onSelect);

  void showUserList();
  void closeUserList();

  /// A touch outside the list closes it.
  bool ccTouchBegan(const Touch& touch) override;

 private:
  void reset();
  void menuSelectCallback(const UserXMLInfo& account);
  void menuDeleteCallback(int slot);

  OnSelect _onSelect;
};

}  // namespace landlord
