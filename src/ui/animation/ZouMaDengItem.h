// A lantern that spins and grows for two seconds, stays for two more, and hides.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class ZouMaDengItem : public Node {
 public:
  static Ref<ZouMaDengItem> create();
  ZouMaDengItem();

  /// Starts anew, also while playing.
  void play();
  void hide() { setVisible(false); }

 private:
  Node* _picture;
};

}  // namespace landlord
