/*
 * Limits a text field in two separate ways: admit cuts typed text to the characters that still fit
 * the count, and display shortens what is shown to the width, leaving the input itself whole. The
 * free functions tie a field to a button that opens the keyboard and close the keyboard for a part
 * of the scene.
 */
#include "ui/controls/BoundedTextField.h"

#include <algorithm>

#include "core/util/Text.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/scene/Menu.h"
#include "ui/Style.h"

namespace landlord {

Ref<BoundedTextField> BoundedTextField::textFieldWithMyPlaceHolder(std::string_view placeholder,
                                                                   std::string_view font, float fontSize,
                                                                   int maxCharacters, float maxWidth,
                                                                   bool password) {
  return make<BoundedTextField>(placeholder, font, fontSize, maxCharacters, maxWidth, password);
}

BoundedTextField::BoundedTextField(std::string_view placeholder, std::string_view font, float fontSize,
                                   int maxCharacters, float maxWidth, bool password)
    : TextField(placeholder, font, fontSize),
      _fontName(font),
      _maxCharacters(maxCharacters),
      _maxWidth(maxWidth),
      _password(password) {}

std::string BoundedTextField::display(const std::string& input) const {
  int count = CommonFunction::calcCharCount(input);
  // Masking comes before measuring, so a password's width is that of its stars, one for each
  // character rather than each byte.
  std::string shown = _password ? std::string(static_cast<size_t>(count), '*') : input;
  // Each pass takes one character off and measures again; the count ends the loop when no
  // character is left, even if the width is still too large.
  for (; count > 0 && measure(shown, _fontName, fontSize()) > _maxWidth; --count)
    shown = CommonFunction::trimString(shown, 1);
  return shown;
}

std::string_view BoundedTextField::admit(std::string_view typed) const {
  // With a limit of 10, a field holding 8 characters has room for 2; one already over the limit
  // has room for 0, not a negative number.
  const int room = std::max(_maxCharacters - charCount(), 0);
  // Only the size of the cut text is used, so the returned view points into the caller's text and
  // not into a temporary.
  const std::string_view admitted = typed.substr(0, CommonFunction::subString(typed, room).size());
  if (!admitted.empty()) Log::debug("length={}", charCount() + CommonFunction::calcCharCount(admitted));
  return admitted;
}

BoundedTextField* addFieldOver(MenuItem& box, Node& parent, int depth, int maxCharacters, bool password) {
  constexpr float kShareOfBox = 0.9f;
  // The width follows the box as scaled: 200 wide at scale 1.5 allows 0.9 x 200 x 1.5 = 270.
  BoundedTextField* field =
      parent.addChild(BoundedTextField::textFieldWithMyPlaceHolder(
                          {}, kTextFont, kFieldFontSize, maxCharacters,
                          kShareOfBox * box.contentSize().width * box.scaleX(), password),
                      box.position(), depth);
  field->setColor(kBrownText);
  // The callback holds a plain pointer, so the field must exist for as long as the box can be
  // pressed.
  box.setCallback([field] { field->attachWithIME(); });
  return field;
}

void closeKeyboardIn(const Node& node) {
  // A field attached outside this node keeps its keyboard.
  if (TextField* field = Input::attachedField(); field && node.isAncestorOf(*field)) field->detachWithIME();
}

}  // namespace landlord
