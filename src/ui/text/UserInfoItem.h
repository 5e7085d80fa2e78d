// The speech bubble that tells about the player on a seat. It starts hidden.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class Label;

class UserInfoItem : public Node {
 public:
  /// The bubble of the right-hand view seat, 2, points the other way.
  static Ref<UserInfoItem> create(int seat);
  explicit UserInfoItem(int seat);

  /// For four seconds. A pending hide is never withdrawn, so it can end a later showing.
  void show(std::string_view text);
  void hide() { setVisible(false); }

 private:
  Label* _label;
};

}  // namespace landlord
