// A seat's speech bubble. It starts hidden.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace landlord {

class Sprite;
class SpriteWordAndImage;

class ChatItem : public Node {
 public:
  static Ref<ChatItem> create(int seat);
  explicit ChatItem(int seat);

  /// Shows a line in the bubble, or one with an emoticon enlarged and bouncing without it. The earliest
  /// line's two seconds end the showing.
  void setString(const std::string& text);
  void ShowChatTimeOver() { setVisible(false); }

 private:
  void bounce();

  SpriteWordAndImage* richText;
  Sprite* bubble;
  bool _facesLeft;
};

}  // namespace landlord
