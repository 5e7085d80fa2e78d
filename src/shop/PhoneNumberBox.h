// What the dialogs that ask for a mobile number share: its field, a confirm button and a toast. They answer
// touches only.
#pragma once

#include <string>
#include <string_view>

#include "shop/PhoneNumber.h"
#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;
class TipItem;

class PhoneNumberBox : public LayerDlgBase {
 public:
  static constexpr int kTagInput = 0, kTagConfirm = 1;

  /// Opens the keyboard.
  void menuInputCallback();
  /// The confirm button.
  virtual void menuOkCallback() = 0;

 protected:
  using LayerDlgBase::LayerDlgBase;

  static constexpr Color kPromptColor{164, 126, 52};
  static constexpr float kPromptFontSize = 24;

  /// Places are window points.
  struct Form {
    std::string_view inputFrame = "mm_bgelg.png";
    float inputScale = 1.5f;
    Point inputAt;
    Point fieldAt = inputAt;
    Point confirmAt;
    Point toastAt;
  };
  /// Every subclass calls this while it is built.
  void addForm(const Form& form);

  /// Whether the field holds a mobile number; if not, the toast says so.
  bool checkNumber(const PhoneNumberLog& log);
  const std::string& number() const;
  BoundedTextField* field() const { return _field; }
  TipItem* toast() const { return _toast; }

 private:
  BoundedTextField* _field = nullptr;
  TipItem* _toast = nullptr;
};

}  // namespace landlord
