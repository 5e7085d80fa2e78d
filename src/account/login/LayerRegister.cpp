/*
 * Lays out the registration form, checks it and sends the request. The head picture is the only
 * record of the chosen head: `setHead` changes it, and both the chooser and the request read the
 * index back from it. Heads have two numberings, one for the server and one for the pictures, and
 * are converted on the way in and on the way out.
 */
#include "account/login/LayerRegister.h"

#include <utility>

#include "account/LayerPersnalSet.h"
#include "core/CommonFunction.h"
#include "core/store/UserXML.h"
#include "net/NetManager.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/pictures/HeadAnimation.h"

namespace landlord {
namespace {

constexpr Point kNickAt{612, 303}, kNickCaptionAt{410, 303};
constexpr Point kPasswordAt{612, 374}, kPasswordCaptionAt{410, 374};
constexpr Point kHintAt{601, 429};
constexpr Point kRegisterAt{640, 493};
constexpr Point kMessageFromButton{180, 0};
constexpr Point kHeadAt{844, 312}, kHeadBackAt{844, 335};
/// By its lower-left corner; a tap there chooses a head.
constexpr Point kHeadAreaAt{778, 412};
// With y down, the area's centre is 778 + 68.5 = 846.5 by 412 - 95.5 = 316.5, which lies close to
// the head at 844, 312.
constexpr Size kHeadArea{137, 191};

constexpr int kNickCharacters = 31;
// Bytes, not characters. In UTF-8 a common Chinese character takes three, so a nickname of one is
// too short and one of two, at six bytes, passes.
constexpr size_t kFewestNickBytes = 4, kFewestPasswordBytes = 6;
constexpr int kDepthHead = 2, kDepthChooser = 5;

/// Empty when nothing is wrong.
std::string_view firstFault(const std::string& nickname, const std::string& password) {
  // Both empty checks come first, so a blank field is reported as missing and not as too short.
  // The texts are literals, so the returned view stays valid.
  if (nickname.empty()) return "请填写昵称";
  if (password.empty()) return "请填写密码";
  if (nickname.size() < kFewestNickBytes) return "昵称太短";
  if (password.size() < kFewestPasswordBytes) return "密码太短";
  if (CommonFunction::isHaveChineseChar(password)) return "密码不能有汉字";
  return {};
}

}  // namespace

Ref<LayerRegister> LayerRegister::create(Callback awaitAnswer) {
  return make<LayerRegister>(std::move(awaitAnswer));
}

LayerRegister::LayerRegister(Callback awaitAnswer)
    : AccountDialog("mm_regtitle.png", std::move(awaitAnswer)),
      headAnimation(addChild(HeadAnimation::create(), place(kHeadAt), kDepthHead)) {
  // Wide enough for its placeholder.
  const Input nick = addField({.caption = "mm_txtnick.png",
                               .captionAt = kNickCaptionAt,
                               .at = kNickAt,
                               .placeholder = "输入8位以内的个性名称",
                               .maxCharacters = kNickCharacters,
                               .widened = true});
  nickField = nick.field;
  nickBox = nick.box;
  const Input password = addField(
      {"mm_txtpsw.png", kPasswordCaptionAt, kPasswordAt, "设置您的账号密码", kPasswordCharacters, true});
  passwordField = password.field;
  passwordBox = password.box;
  addHint("*注册成功后可在“个人中心”完善更多资料", kHintAt);
  registerButton = addButton(
      "mm_btnreg0.png", "mm_btnreg1.png", [this] { menuRegCallback(); }, place(kRegisterAt));

  addImage("mm_bglogo.png", place(kHeadBackAt));
  // The dialog swallows touches before the head's own button would hear of them.
  const Size area = size(kHeadArea);
  // `place` gives the corner in window points, y up, so adding half the scaled size leads up and
  // right to the centre.
  addTouchArea(place(kHeadAreaAt) + area.centre(), area, [this] { openAvatarChooser(); });
  setHead(CommonFunction::getPhoneHeadIndex(NetUser::getMyNetUser()->getHeadID()));
}

void LayerRegister::hide() {
  // The pointer is cleared as the chooser goes, so a second `hide` or a later `openAvatarChooser`
  // does not reach for a removed child.
  removeChild(std::exchange(avatarChooser, nullptr));
  AccountDialog::hide();
}

void LayerRegister::setHead(int head) {
  if (head == LayerPersnalSet::kNoHead)
    head = CommonFunction::getPhoneHeadIndex(UserXML::getUserXML()->account.getHeadID());
  headAnimation->create(head, 0);
}

void LayerRegister::openAvatarChooser() {
  // An earlier chooser goes first, so that there is one at most.
  removeChild(avatarChooser);
  avatarChooser = addChild(LayerPersnalSet::layer(), kDepthChooser);
  // The chooser is told one less than the index that shows: head 3 is passed as 2. Its answer goes
  // to `setHead` unchanged.
  avatarChooser->show([this](int head) { setHead(head); }, headAnimation->headIndex() - 1);
}

void LayerRegister::menuRegCallback() {
  const std::string& nickname = nickField->getString();
  const std::string& password = passwordField->getString();
  // All faults are shown beside the register button, whichever field they concern.
  if (const std::string_view fault = firstFault(nickname, password); !fault.empty())
    return refuse(fault, registerButton->position() + offset(kMessageFromButton));
  // Sent before `onRequestSent`, which hides the form; both strings are references into its
  // fields.
  NetManager::getNetManager()->registerUser(nickname, password,
                                            CommonFunction::GetNetIcoIdByIco(headAnimation->headIndex()));
  onRequestSent();
}

}  // namespace landlord
