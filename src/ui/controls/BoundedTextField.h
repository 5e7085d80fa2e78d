// A text field with a limit on the characters typed and on the width shown, and a password mask.
#pragma once

#include "engine/scene/TextField.h"

namespace landlord {

class MenuItem;

class BoundedTextField : public TextField {
 public:
  /// An input wider than `maxWidth` shows its end.
  static Ref<BoundedTextField> textFieldWithMyPlaceHolder(std::string_view placeholder, std::string_view font,
                                                          float fontSize, int maxCharacters, float maxWidth,
                                                          bool password = false);
  BoundedTextField(std::string_view placeholder, std::string_view font, float fontSize, int maxCharacters,
                   float maxWidth, bool password);

 protected:
  std::string display(const std::string& input) const override;
  std::string_view admit(std::string_view typed) const override;

 private:
  std::string _fontName;
  int _maxCharacters;
  float _maxWidth;
  bool _password;
};

/// Adds the usual field on top of `box`, a button that from now on opens the keyboard for it. `parent` has
/// the origin of the button's menu.
BoundedTextField* addFieldOver(MenuItem& box, Node& parent, int depth, int maxCharacters,
                               bool password = false);

/// Detaches the keyboard if it serves a field within `node`.
void closeKeyboardIn(const Node& node);

}  // namespace landlord
