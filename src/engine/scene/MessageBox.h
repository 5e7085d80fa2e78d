// The engine's own message box (see `Director::showMessageBox`). It needs no assets.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class MessageBox : public LayerColor {
 public:
  MessageBox(const std::string& title, const std::string& message);
};

}  // namespace landlord
