// The user panel's second page. Its services are only announced: it sends and stores nothing.
#pragma once

#include "account/panel/PanelPage.h"

namespace landlord {

class TipItem;

class LayerSafeInfo : public PanelPage {
 public:
  /// `tip` is the panel's toast.
  static Ref<LayerSafeInfo> create(TipItem& tip);
  explicit LayerSafeInfo(TipItem& tip);

  /// Also forgets the typed passwords.
  void Close() override;

 private:
  void announce();
  void menuInstCallback() { announce(); }
  void menuBindCallback() { announce(); }
  /// Checks only that the form is filled in and that the new password was typed alike twice.
  void menuModifyCallback();
  void keepClearOfTheBoxes(MenuItem& button) const;

  TipItem& _tip;
  BoundedTextField* _current;
  BoundedTextField* _new;
  BoundedTextField* _confirmation;
  Label* _status;
};

}  // namespace landlord
