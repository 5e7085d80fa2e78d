// A menu item around one node, which grows while pressed.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

class MenuItemScaleBig : public MenuItem {
 public:
  static Ref<MenuItemScaleBig> create(Ref<Node> look, Callback callback);
  MenuItemScaleBig(Ref<Node> look, Callback callback);

  void selected() override;
  void unselected() override;
};

}  // namespace landlord
