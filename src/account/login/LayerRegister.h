// The hall's dialog for registering a new account with a nickname, a password and a head.
#pragma once

#include "account/login/AccountDialog.h"

namespace landlord {

class HeadAnimation;
class LayerPersnalSet;

class LayerRegister : public AccountDialog {
 public:
  static Ref<LayerRegister> create(Callback awaitAnswer);
  explicit LayerRegister(Callback awaitAnswer);

  /// Also closes the avatar chooser.
  void hide() override;

  /// A head index, or -1 for the remembered account's. The head that shows is the one that is sent.
  void setHead(int head);

  void menuRegCallback();

 private:
  void openAvatarChooser();

  BoundedTextField* nickField = nullptr;
  BoundedTextField* passwordField = nullptr;
  Sprite* nickBox = nullptr;
  Sprite* passwordBox = nullptr;
  MenuItem* registerButton = nullptr;
  HeadAnimation* headAnimation;
  LayerPersnalSet* avatarChooser = nullptr;
};

}  // namespace landlord
