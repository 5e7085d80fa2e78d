// The gift-code page of the room list: a code, typed twice, goes to the host, whose answer may bring beans.
#pragma once

#include <array>
#include <string>

#include "ui/LayerRoomBase.h"

namespace landlord {

class BoundedTextField;

class LayerActive : public LayerRoomBase {
 public:
  /// `onReturn` runs when the return button has hidden the page.
  static Ref<LayerActive> create(Callback onReturn);
  explicit LayerActive(Callback onReturn);

  void show();
  /// An answer that is still awaited is handled when it comes.
  void hide();

  void okClick();
  void returnClick();

  /// Looks for the host's answer, from the sending of a code until it is there.
  void update(float seconds) override;

 private:
  void onRet(const std::string& result);

  Callback _onReturn;
  std::array<BoundedTextField*, 2> _fields{};
  Node* _mismatchLabel;
};

}  // namespace landlord
