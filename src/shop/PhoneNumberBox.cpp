/*
 * Builds the shared form on a dialog and passes the typed text to the common phone check, with the
 * form's own toast for a refusal.
 */
#include "shop/PhoneNumberBox.h"

#include "core/Canvas.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/text/TipItem.h"

namespace landlord {

// Creates the field and the toast, which are null until then, so number and checkNumber may only
// be called afterwards.
void PhoneNumberBox::addForm(const Form& form) {
  // More than a valid number needs: the field lets a longer entry through, and checkNumber then
  // refuses it.
  constexpr int kMaxCharacters = 31;
  constexpr float kFieldWidth = 303;
  constexpr int kDepthField = 3, kDepthToast = 10;

  addButton(
      form.inputFrame, {}, [this] { menuInputCallback(); }, form.inputAt, kTagInput)
      ->setScale(form.inputScale);
  _field = addChild(BoundedTextField::textFieldWithMyPlaceHolder("输入手机号码", kTextFont, kFieldFontSize,
                                                                 kMaxCharacters, changeDX(kFieldWidth)),
                    form.fieldAt, kDepthField);
  _field->setColor(kBrownText);
  addButton(
      "confirm0.png", "confirm1.png", [this] { menuOkCallback(); }, form.confirmAt, kTagConfirm);
  _toast = addChild(TipItem::create(), form.toastAt, kDepthToast);
}

void PhoneNumberBox::menuInputCallback() {
  _field->attachWithIME();
}

bool PhoneNumberBox::checkNumber(const PhoneNumberLog& log) {
  return checkPhoneNumber(number(), *_toast, log);
}

const std::string& PhoneNumberBox::number() const {
  return _field->getString();
}

}  // namespace landlord
