// A window with the hall's latest notice. Add it, then `show` it.
#pragma once

#include "account/dialogs/ReadingPage.h"

namespace landlord {

class Label;

class LayerNotice : public ReadingPage {
 public:
  static Ref<LayerNotice> create();
  LayerNotice();

  void SetNoticeMsg(std::string_view text);

 private:
  Label* _text;
};

}  // namespace landlord
