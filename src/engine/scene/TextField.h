// One line of typed text. While attached it takes the host's text input and shows a caret; Enter and
// Back still arrive as keys.
#pragma once

#include "engine/scene/Label.h"

namespace landlord {

class TextField : public Label {
 public:
  static Ref<TextField> create(std::string_view placeholder, std::string_view font, float size);
  TextField(std::string_view placeholder, std::string_view font, float size);
  ~TextField() override;

  /// Sets the input; `text` is what is shown for it.
  void setString(std::string_view input) override;
  const std::string& getString() const { return _input; }
  /// In UTF-8 characters.
  int charCount() const;
  /// Shown, paler, while the input is empty.
  void setPlaceholder(std::string_view placeholder);

  /// Attaching detaches any other field. Exit detaches.
  void attachWithIME();
  void detachWithIME();
  bool isAttached() const;

  /// Appends the text up to its first newline; the newline detaches the field.
  virtual void insertText(std::string_view typed);
  virtual void deleteBackward();

  /// Offered each insertion, and each newline as "\n"; true refuses it.
  std::function<bool(std::string_view text)> refusesInsert;

 protected:
  /// What the label shows for an input that is not empty.
  virtual std::string display(const std::string& input) const { return input; }
  /// How much of a typed text there is room for.
  virtual std::string_view admit(std::string_view typed) const { return typed; }

  void draw(Renderer& renderer, const Transform& toWorld, float alpha) const override;
  void disconnectInput() override { detachWithIME(); }

 private:
  std::string _input;
  std::string _placeholder;
};

}  // namespace landlord
