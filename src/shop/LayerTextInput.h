// Takes the phone number for a prize. It checks nothing: its owner answers Enter and Back.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;

class LayerTextInput : public LayerDlgBase {
 public:
  static Ref<LayerTextInput> create();
  LayerTextInput();

  /// Empties the field and opens the keyboard.
  void show(const std::string& text = {}, int seconds = kNoAutoHide,
            int priority = kModalTouchPriority) override;

  const std::string& number() const;

  /// The box under the field: opens the keyboard.
  void menuInputCallback();
  /// Any arrow brings the keyboard back.
  void keyArrowClicked(Key arrow) override;

 private:
  BoundedTextField* _field;
};

}  // namespace landlord
