/*
 * Lays out the login form and sends what is typed in it to the hall server. An account picked from
 * the drop-down list only fills the two fields; the login button still has to be pressed. A
 * successful check sends the request, then closes the dialog and starts the wait. The register
 * button swaps this dialog for the registration, which gets its own copy of the same wait
 * callback.
 */
#include "account/login/LayerLogin.h"

#include "account/login/LayerRegister.h"
#include "account/login/LayerUserList.h"
#include "core/Canvas.h"
#include "engine/Director.h"
#include "net/NetManager.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr Point kIdAt{650, 335}, kIdCaptionAt{450, 335};
constexpr Point kPasswordAt{650, 399}, kPasswordCaptionAt{440, 399};
// To the right of the faulty field's box, level with it.
constexpr Point kMessageFromBox{205, 0};
/// From the id's box, at this distance on every window: spread apart, its arrow would lie across the box's
/// end.
constexpr Point kListButtonFromBox{104, -2};
constexpr Point kLoginAt{822, 488}, kRegisterAt{458, 488};
constexpr Point kPartnersAt{434, 255}, kFirstPartnerAt{825, 255}, kSecondPartnerAt{619, 255};

constexpr int kIdCharacters = 32;
constexpr int kDepthOverForm = 4;

}  // namespace

Ref<LayerLogin> LayerLogin::create(Node& hall, Callback awaitAnswer) {
  return make<LayerLogin>(hall, std::move(awaitAnswer));
}

LayerLogin::LayerLogin(Node& hall, Callback awaitAnswer)
    : AccountDialog("mm_lgtitle.png", awaitAnswer),
      _awaitRegistration(std::move(awaitAnswer)),
      layerRegister(hall, kDepthInHall) {
  // Added before the id field, because the earlier of two overlapping buttons gets the tap; the
  // other way round, the field's touch area would cover the arrow. The offset is y down but is
  // added to a window point, so its y is negated: -2 puts the arrow 2 above the box's centre.
  addButton(
      "mm_btndown0.png", "mm_btndown1.png", [this] { menuShowLoginListCallback(); },
      place(kIdAt) + Point{kListButtonFromBox.x, -kListButtonFromBox.y});
  // Wide enough to hold the list button's arrow.
  const Input id = addField({.caption = "mm_txtid.png",
                             .captionAt = kIdCaptionAt,
                             .at = kIdAt,
                             .placeholder = "输入或选取账号ID",
                             .maxCharacters = kIdCharacters,
                             .widened = true});
  idField = id.field;
  idBox = id.box;
  const Input password =
      addField({"mm_txtpsw.png", kPasswordCaptionAt, kPasswordAt, "输入账号密码", kPasswordCharacters, true});
  passwordField = password.field;
  passwordBox = password.box;

  addButton(
      "mm_btnlg0.png", "mm_btnlg1.png", [this] { menuLoginCallback(); }, place(kLoginAt));
  addButton(
      "mm_btnreg0.png", "mm_btnreg1.png", [this] { menuRegCallback(); }, place(kRegisterAt));
  addHint("其他登录方式：", kPartnersAt);
  addButton(
      "mm_bglgrr.png", "", [this] { menuRRCallback(); }, place(kFirstPartnerAt));
  addButton(
      "mm_bglgsina.png", "", [this] { menuSinaCallback(); }, place(kSecondPartnerAt));

  layerUserList = addChild(LayerUserList::create([this](const UserXMLInfo& account) {
                             SelectLoginUser(account.dbid, account.password);
                           }),
                           kDepthOverForm);
  tipItem = addChild(TipItem::create(), winSize().centre(), kDepthOverForm);
}

void LayerLogin::hide() {
  // The list registers touches of its own, so left open it would keep taking them after the dialog
  // is gone. This also runs when the list was not open.
  layerUserList->closeUserList();
  AccountDialog::hide();
}

void LayerLogin::SelectLoginUser(const std::string& id, const std::string& password) {
  idField->setString(id);
  passwordField->setString(password);
}

void LayerLogin::menuLoginCallback() {
  // The first empty field ends the check: with both empty, only the id is asked for.
  if (idField->getString().empty())
    return refuse("请填写帐号ID", idBox->position() + offset(kMessageFromBox));
  if (passwordField->getString().empty())
    return refuse("请填写密码", passwordBox->position() + offset(kMessageFromBox));
  NetManager::getNetManager()->loginUser(idField->getString(), passwordField->getString());
  onRequestSent();
}

void LayerLogin::menuRegCallback() {
  hide();
  // The callback is copied here rather than moved, so the member stays usable.
  layerRegister.get([this] { return LayerRegister::create(_awaitRegistration); })->Show();
}

void LayerLogin::menuShowLoginListCallback() {
  layerUserList->showUserList();
}

void LayerLogin::showComingSoon() {
  tipItem->show("近期推出，敬请期待!");
}

}  // namespace landlord
