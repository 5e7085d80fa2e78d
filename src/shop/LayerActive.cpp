/*
 * Redeems a gift code through an exchange of settings with the host. okClick compares the two
 * fields, clears the "answered" flag, sends the code and starts the updates; update polls that
 * flag and passes the stored text to onRet, which adds beans or shows a refusal. The flag has to
 * be cleared before the code is sent, and again once the answer is handled, so that each answer is
 * used once.
 */
#include "shop/LayerActive.h"

#include <limits>

#include <fmt/core.h>

#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "core/host/HostAnswers.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/pictures/NinePic.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

constexpr Size kPaperSize{710, 516};
constexpr Point kPaperAt{672, 400};
constexpr std::pair<std::string_view, Point> kPictures[] = {
    {"active_title.png", {640, 36}},    {"active_text.png", {573, 224}}, {"active_input.png", {451, 305}},
    {"active_reinput.png", {457, 354}}, {"active_line.png", {578, 400}}, {"active_gift.png", {900, 256}}};
constexpr Point kFirstFieldAt{658, 306}, kSecondFieldAt{658, 354};
constexpr Point kMismatchAt{847, 353};
constexpr Point kNoticeAt{580, 428};
constexpr Point kConfirmAt{576, 519};
constexpr Point kReturnAt{901, 581};

constexpr Color kNoticeColor{0, 87, 109};
constexpr Color kMismatchColor{255, 93, 116};
constexpr int kCodeCharacters = 32;
constexpr int kDepthForm = 1;

constexpr int kUntilAnswered = -1, kResultSeconds = 5;
/// Smaller numbers are reasons for a refusal.
constexpr int32_t kLeastBeans = 1001;
constexpr int32_t kUnknownCode = 100, kUsedCode = 110, kBadSimCard = 200;

// The network failure arrives as a word, so it is compared before the text is read as a number.
// Numbers without a case of their own get the general message.
std::string_view refusalText(const std::string& result) {
  if (result == "netexception") return "数据装载异常，请稍候重试。";
  switch (leadingNumber(result)) {
    case kBadSimCard: return "    对不起！本次激活码兑换操作失败，\n请检查您的手机卡是否在正常使用状态。";
    case kUnknownCode: return "    对不起！您输入的激活码不存在，\n请检查您输入的激活码是否正确。";
    case kUsedCode: return "    对不起！您输入的激活码已兑换，\n请检查您输入的激活码是否正确。";
    default: return "    对不起！本次激活码兑换因\n未知原因操作失败，请稍候重试。";
  }
}

}  // namespace

Ref<LayerActive> LayerActive::create(Callback onReturn) {
  return make<LayerActive>(std::move(onReturn));
}

LayerActive::LayerActive(Callback onReturn) : _onReturn(std::move(onReturn)) {
  SpriteFrameCache::loadSheet("Image/active/active.plist");
  // The form shrinks as a whole on a narrow window, as the header beside it does.
  Layer* form = addChild(Layer::create(), kDepthForm);
  form->setScale(fitScale());
  form->addChild(NinePic::create("box", kPaperSize.width, kPaperSize.height, aboutCentre(kPaperAt)));
  for (const auto& [frame, at] : kPictures) form->addChild(Sprite::create(frame), aboutCentre(at));

  Menu* menu = form->addChild(Menu::create());
  menu->addChild(
      FrameImageMenuItem::itemFromNormalImageFrame("active_ok0.png", "active_ok1.png", [this] { okClick(); }),
      aboutCentre(kConfirmAt));
  menu->addChild(
      FrameImageMenuItem::itemFromNormalImageFrame("return0.png", "return1.png", [this] { returnClick(); }),
      aboutCentre(kReturnAt));
  // The menu item has no action and only draws the box; the field that takes the text is laid over
  // it. The captures by reference hold because the lambda is used only inside this constructor.
  const auto addField = [&](Point at) {
    MenuItem* box = menu->addChild(
        FrameImageMenuItem::itemFromNormalImageFrame("active_inputbox.png", {}, {}), aboutCentre(at));
    return addFieldOver(*box, *form, 0, kCodeCharacters);
  };
  _fields = {addField(kFirstFieldAt), addField(kSecondFieldAt)};

  form->addChild(
      Label::create("温馨提示：一个激活码只能兑换一次", kTextFont, GetValueByDev(14), kNoticeColor),
      aboutCentre(kNoticeAt));
  _mismatchLabel =
      form->addChild(Label::create("激活码两次输入不一致", "Arial-Bold", GetValueByDev(9), kMismatchColor),
                     aboutCentre(kMismatchAt));
  // The label appears only when okClick finds that the two entries differ.
  _mismatchLabel->setVisible(false);
}

void LayerActive::show() {
  reset();
  setVisible(true);
}

void LayerActive::hide() {
  closeKeyboardIn(*this);
  setVisible(false);
}

void LayerActive::returnClick() {
  hide();
  _onReturn();
}

void LayerActive::okClick() {
  const std::string& code = _fields[0]->getString();
  const std::string& repeated = _fields[1]->getString();
  // With either field empty nothing is sent and no message appears.
  if (code.empty() || repeated.empty()) return;
  // This also takes the label away once the entries have been corrected to match.
  _mismatchLabel->setVisible(code != repeated);
  if (code != repeated) return;

  // An answer that an earlier run left behind would be taken for this code's.
  Settings::setBool(HostAnswers::kIsReturnActivationKey, false);
  // The code goes out under the user's own id. The call's return is not used: the answer is picked
  // up from the settings by update.
  CommonFunction::makeActivation(NetUser::getMyNetUser()->getDBID(), code);
  tipItem()->show("正在等待返回结果，请稍候...", kUntilAnswered);
  scheduleUpdate();
}

void LayerActive::update(float /*seconds*/) {
  // Until the host sets the flag, each update ends here and the polling goes on.
  if (!Settings::getBool(HostAnswers::kIsReturnActivationKey)) return;
  const std::string result = Settings::getText(HostAnswers::kActivationResultKey);
  Log::info("--------activationResult = {}", result);
  onRet(result);
  // Clearing the flag and stopping the updates together end this request; the next okClick starts
  // both again.
  Settings::setBool(HostAnswers::kIsReturnActivationKey, false);
  unscheduleUpdate();
}

// The same number is either an amount or a reason: 110 is a refusal, 1001 or more is the beans
// granted.
void LayerActive::onRet(const std::string& result) {
  NetUser& me = *NetUser::getMyNetUser();
  const int32_t amount = leadingNumber(result);
  // The sum is formed in 64 bits because it may exceed 32: 2147483000 + 1001 is 2147484001, past
  // the limit of 2147483647. The comparison is strict, so a total equal to the limit is turned
  // down too.
  const bool fits = int64_t{me.getBean()} + amount < std::numeric_limits<int32_t>::max();
  // An amount that does not fit is at least kLeastBeans and matches no known reason, so it ends in
  // the general refusal text and the balance stays as it is.
  if (amount < kLeastBeans || !fits) return tipItem()->show(refusalText(result), kResultSeconds);

  me.setBean(me.getBean() + amount);
  reset();
  tipItem()->show(fmt::format("    恭喜您！您已成功兑换激活码,\n{}金豆已经成功赠送到您的账户。", amount),
                  kResultSeconds);
}

}  // namespace landlord
