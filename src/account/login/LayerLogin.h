// The hall's dialog for logging in with a typed or a remembered account. It also leads to the registration.
#pragma once

#include "account/login/AccountDialog.h"
#include "ui/LazyChild.h"

namespace landlord {

class LayerRegister;
class LayerUserList;
class TipItem;

class LayerLogin : public AccountDialog {
 public:
  /// The registration dialog becomes a child of `hall`, beside this one.
  static Ref<LayerLogin> create(Node& hall, Callback awaitAnswer);
  LayerLogin(Node& hall, Callback awaitAnswer);

  /// Also closes the list of accounts.
  void hide() override;

  void SelectLoginUser(const std::string& id, const std::string& password);

  void menuLoginCallback();
  void menuRegCallback();
  void menuRRCallback() { showComingSoon(); }
  void menuSinaCallback() { showComingSoon(); }
  void menuShowLoginListCallback();

 private:
  void showComingSoon();

  Callback _awaitRegistration;
  BoundedTextField* idField;
  BoundedTextField* passwordField;
  Sprite* idBox;
  Sprite* passwordBox;
  TipItem* tipItem;
  LazyChild<LayerRegister> layerRegister;
  LayerUserList* layerUserList;
};

}  // namespace landlord
