// The user panel's first page: the player's figures, and a nickname that can be changed.
#pragma once

#include <vector>

#include "account/panel/PanelPage.h"

namespace landlord {

class UserInfo;

class LayerMyInfo : public PanelPage {
 public:
  static Ref<LayerMyInfo> create(UserInfo& panel);
  explicit LayerMyInfo(UserInfo& panel);

  void Show() override;
  /// Reads everything again, which drops a nickname that was typed and not saved.
  void reset();
  /// Reads only the figures again.
  void RefreshMyInfo();

  /// Sends the typed nickname and the panel's head. The own record has them until the hall refuses.
  void menuSaveCallback();

 private:
  void menuMemberCallback();

  UserInfo& _panel;
  std::vector<Label*> _figures;
  BoundedTextField* _nickname;
  Sprite* _sex;
};

}  // namespace landlord
