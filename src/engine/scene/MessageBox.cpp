/*
 * Builds a message box from coloured plates and labels over a shade that fills the window. The
 * parts hang on a sizeless node at the window's centre, so their rectangles count from there. The
 * button is only a plate with a label; nothing here handles a touch on it.
 */
#include "engine/scene/MessageBox.h"

#include "engine/scene/Label.h"

namespace landlord {
namespace {

constexpr uint8_t kShade = 130;
constexpr Color kLacquer{140, 28, 28};
constexpr Color kGold{255, 233, 163};
constexpr Color kPaper{255, 253, 246};
constexpr Color kInk{74, 42, 18};

// Counted from the window's centre.
constexpr Rect kRim{-283, -153, 566, 306};
// Lies 3 points inside the rim on each side (560 + 2 * 3 = 566), which leaves the rim visible as a
// border.
constexpr Rect kFrame{-280, -150, 560, 300};
constexpr Rect kSheet{-270, -140, 540, 226};
constexpr Rect kTitle{-250, 92, 500, 52};
constexpr Rect kMessage{-250, -56, 500, 130};
constexpr Rect kButton{-80, -122, 160, 54};
constexpr float kFontSize = 30;

}  // namespace

MessageBox::MessageBox(const std::string& title, const std::string& message) : LayerColor(kBlack, kShade) {
  Node* box = addChild(Node::create(), contentSize().centre());
  const auto plate = [box](Rect place, Color color) {
    box->addChild(LayerColor::create(color, kOpaque, {place.width, place.height}), Point{place.x, place.y});
  };
  const auto text = [box](Rect place, const std::string& words, Color color) {
    auto label =
        Label::create(words, "Bold", kFontSize, {place.width, place.height}, Align::Centre, VAlign::Centre);
    box->addChild(std::move(label), place.centre())->setColor(color);
  };
  // All plates share one depth, so the order of adding is the drawing order: each covers part of
  // those before it, and the texts come last.
  plate(kRim, kGold);
  plate(kFrame, kLacquer);
  plate(kSheet, kPaper);
  plate(kButton, kLacquer);
  text(kTitle, title, kGold);
  text(kMessage, message, kInk);
  text(kButton, "确定", kGold);
}

}  // namespace landlord
