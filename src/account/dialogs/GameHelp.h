// A full-window page of questions and answers about beans and stakes. Add it, then `show` it.
#pragma once

#include "account/dialogs/ReadingPage.h"

namespace landlord {

class GameHelp : public ReadingPage {
 public:
  static Ref<GameHelp> create();
  GameHelp();
};

}  // namespace landlord
