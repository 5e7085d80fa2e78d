#include "account/login/AccountDialog.h"

#include <algorithm>

#include "core/Canvas.h"
#include "ui/controls/BoundedTextField.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

/// What the form needs. The frame takes the window's width as its scale, but never gets smaller than that.
constexpr Size kForm{656, 410};
/// A widened field's box.
constexpr Size kWideBox{284, 46};
constexpr float kTextShareOfBox = 0.9f;
constexpr int kNoteFontSize = 10;
constexpr Color kMessageColor{255, 93, 116};
constexpr Color kHintColor{163, 128, 47};
constexpr int kDepthText = 3;

float frameSide(float formSide) {
  return std::max(changeDX(formSide), formSide);
}

/// The frame keeps its design size: the form's distances keep theirs.
bool isNarrow() {
  return changeDX(1) < 1;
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

Point AccountDialog::place(Point design) {
  return isNarrow() ? aboutCentre(design) : ptp(design);
}

Point AccountDialog::offset(Point design) {
  return isNarrow() ? Point{design.x, -design.y} : ptrp(design);
}

Size AccountDialog::size(Size design) {
  return isNarrow() ? design : Size{changeDX(design.width), changeDX(design.height)};
}

AccountDialog::Input AccountDialog::addField(const Field& field) {
  addImage(field.caption, place(field.captionAt));
  // The picture is no part of the menu item, so that it stays behind a button that lies on it.
  Sprite* box = addImage("mm_bgelg.png", place(field.at));
  if (field.widened) box->stretchTo(kWideBox);
  const Size boxSize{box->contentSize().width * box->scaleX(), box->contentSize().height * box->scaleY()};
  BoundedTextField* input = addChild(BoundedTextField::textFieldWithMyPlaceHolder(
                                         field.placeholder, kTextFont, kFieldFontSize, field.maxCharacters,
                                         kTextShareOfBox * boxSize.width, field.masked),
                                     box->position(), kDepthText);
  input->setColor(kBrownText);
  addTouchArea(box->position(), boxSize, [input] { input->attachWithIME(); });
  _fields.push_back(input);
  return {input, box};
}

void AccountDialog::addTouchArea(Point windowAt, Size windowSize, Callback onTap) {
  menu()->addChild(make<MenuItem>(std::move(onTap)), windowAt, kDepthContent)->setContentSize(windowSize);
}

void AccountDialog::addHint(std::string_view text, Point at) {
  addChild(Label::create(text, kTextFont, GetValueByDev(kNoteFontSize), kHintColor), place(at),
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
