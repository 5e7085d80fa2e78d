// The toast: a text on a background, centred on the node and hidden until shown.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace landlord {

class Label;
class Sprite;

class TipItem : public Node {
 public:
  static Ref<TipItem> create(std::string_view frameName = "tipback.png");
  explicit TipItem(std::string_view frameName);

  /// `show(text)` is the usual toast. Highlighted it is gold on the background, which is scaled as given
  /// but always covers the text, or with `fit` follows it; otherwise red and outlined, without a
  /// background. With less than a second it stays. A pending hide is never withdrawn, so it can end a
  /// later showing.
  void show(std::string_view text, int seconds = 2, float scaleX = 1, float scaleY = 1, bool highlight = true,
            bool fit = false);
  /// Shows the background alone.
  void show(int seconds);
  void hide() { setVisible(false); }

  Sprite* background() const { return _background; }
  Label* label() const { return _label; }

 private:
  void hideAfter(int seconds);

  Sprite* _background;
  /// Dark copies of the text around it, so that red text stands out on any felt.
  std::array<Label*, 8> _outline{};
  Label* _label = nullptr;
};

}  // namespace landlord
