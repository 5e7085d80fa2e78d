// The box for a longer notice. It has no buttons: its screen closes it on Enter or Back.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class LayerMsgBoxTip : public LayerDlgBase {
 public:
  static Ref<LayerMsgBoxTip> create();
  LayerMsgBoxTip();

  /// The pointing hand, which a box dressed anew no longer has.
  const Node* hand() const;

  /// Shrinks and shifts the label as far as it takes to keep it inside the frame and below the hand.
  Label* addLabel(Size box, Point position, Align align, std::string_view font, float fontSize,
                  Color color) override;
};

}  // namespace landlord
