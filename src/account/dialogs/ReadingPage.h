// What the help page and the notice share: a dark panel for light text, with a heading and a close button.
// It starts hidden, and swallows the touches that reach it while shown.
#pragma once

#include <string_view>

#include "ui/MenuLayer.h"

namespace landlord {

class ReadingPage : public MenuLayer<LayerColor> {
 public:
  void show();
  void hide();
  void menuCloseCallback() { hide(); }

 protected:
  /// Sizes and places are fractions of the window.
  struct Look {
    float panelShare;
    std::string_view heading;
    Point headingPlace;
    Point closePlace;
    int touchPriority;
  };

  static constexpr int kDepthPanel = 1, kDepthText = 2;

  explicit ReadingPage(const Look& look);

 private:
  int _touchPriority;
};

}  // namespace landlord
