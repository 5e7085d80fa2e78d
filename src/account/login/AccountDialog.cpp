#include "account/login/AccountDialog.h"

#include <algorithm>

#include "core/Canvas.h"
#include "ui/controls/BoundedTextField.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

/// What the form needs. The frame takes the window's width as its scale, but never gets smaller than that:
/// the form's places are design points about the centre, which no window moves.
constexpr Size kForm{656, 410};
constexpr Size kFieldBox{284, 46};
constexpr float kTextShareOfBox = 0.9f;
constexpr int kNoteFontSize = 10;
constexpr Color kMessageColor{255, 93, 116};
constexpr Color kHintColor{163, 128, 47};
constexpr int kDepthText = 3;

float frameSide(float formSide) {
  return std::max(changeDX(formSide), formSide);
}

/// The base class draws the title, so its sheet has to be there first.
std::string_view withSheetLoaded(std::string_view title) {
  SpriteFrameCache::loadSheet("Image/login/login.plist");
  return title;
}

}  // namespace

AccountDialog::AccountDialog(std::string_view title, Callback awaitAnswer)
    : LayerDlgBase(frameSide(kForm.width), frameSide(kForm.height), withSheetLoaded(title)),
      _awaitAnswer(std::move(awaitAnswer)),
      messageLabel(
          addChild(Label::create("", kTextFont, GetValueByDev(kNoteFontSize), kMessageColor), kDepthText)) {
  messageLabel->setVisible(false);
}

void AccountDialog::hide() {
  for (BoundedTextField* field : _fields) field->detachWithIME();
  LayerDlgBase::hide();
}

AccountDialog::Input AccountDialog::addField(const Field& field) {
  addImage(field.caption, aboutCentre(field.captionAt));
  // The picture is no part of the menu item, so that it stays behind a button that lies on it.
  Sprite* box = addImage("mm_bgelg.png", aboutCentre(field.at));
  box->stretchTo(kFieldBox);
  BoundedTextField* input = addChild(BoundedTextField::textFieldWithMyPlaceHolder(
                                         field.placeholder, kTextFont, kFieldFontSize, field.maxCharacters,
                                         kTextShareOfBox * kFieldBox.width, field.masked),
                                     box->position(), kDepthText);
  input->setColor(kBrownText);
  addTouchArea(field.at, kFieldBox, [input] { input->attachWithIME(); });
  _fields.push_back(input);
  return {input, box};
}

void AccountDialog::addTouchArea(Point at, Size size, Callback onTap) {
  menu()->addChild(make<MenuItem>(std::move(onTap)), aboutCentre(at), kDepthContent)->setContentSize(size);
}

void AccountDialog::addHint(std::string_view text, Point at) {
  addChild(Label::create(text, kTextFont, GetValueByDev(kNoteFontSize), kHintColor), aboutCentre(at),
           kDepthContent);
}

void AccountDialog::refuse(std::string_view reason, Point windowAt) {
  messageLabel->setString(reason);
  messageLabel->setPosition(windowAt);
  messageLabel->setVisible(true);
}

void AccountDialog::onRequestSent() {
  messageLabel->setVisible(false);
  hide();
  _awaitAnswer();
}

}  // namespace landlord
