/*
 * Shows a short message in one of two looks and can hide it again after a delay. All parts are
 * created once; each `show` only changes their texts, colours, sizes and visibility. The
 * highlighted look uses the background and empties the outline copies, while the plain look does
 * the reverse. The delayed hide acts on the whole node, so every part disappears together.
 */
#include "ui/text/TipItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"

namespace landlord {
namespace {

constexpr float kFontSize = 24;
constexpr Color kHighlighted{255, 224, 148};
constexpr Color kPlain{255, 93, 116};
constexpr Size kFittedMargins{50, 50};
constexpr Size kLeastMargins{80, 20};
constexpr Color kOutlineColor{48, 16, 20};
constexpr float kOutlineWidth = 2;
// The eight neighbours of the text's own place. Times the outline width, {-1, 1} becomes an offset
// of {-2, 2}.
constexpr std::array<Point, 8> kOutlineSteps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

Ref<TipItem> TipItem::create(std::string_view frameName) {
  return make<TipItem>(frameName);
}

TipItem::TipItem(std::string_view frameName) : _background(addChild(Sprite::create(frameName))) {
  // Added before the text, at its depth, so that they are drawn under it.
  for (size_t i = 0; i < _outline.size(); ++i)
    _outline[i] = addChild(Label::create("", kTextFont, kFontSize, kOutlineColor),
                           {kOutlineSteps[i].x * kOutlineWidth, kOutlineSteps[i].y * kOutlineWidth}, 1);
  _label = addChild(Label::create("", kTextFont, kFontSize), 1);
  setVisible(false);
}

void TipItem::show(std::string_view text, int seconds, float scaleX, float scaleY, bool highlight, bool fit) {
  Log::info("TipMsg = {}", text);
  setVisible(true);
  _label->setString(text);
  _label->setColor(highlight ? kHighlighted : kPlain);
  _background->setVisible(highlight);
  for (Label* copy : _outline) copy->setString(highlight ? "" : text);

  // Measured after the new text is set, since the background depends on it.
  const Size written = _label->contentSize();
  const Size picture = _background->contentSize();
  if (fit)
    _background->stretchTo({written.width + kFittedMargins.width, written.height + kFittedMargins.height});
  else
    _background->stretchTo({std::max(picture.width * scaleX, written.width + kLeastMargins.width),
                            std::max(picture.height * scaleY, written.height + kLeastMargins.height)});
  if (seconds > 0) hideAfter(seconds);
}

void TipItem::show(int seconds) {
  setVisible(true);
  _label->setString("");
  for (Label* copy : _outline) copy->setString("");
  // Runs even for 0 seconds, where the text form would leave the toast up.
  hideAfter(seconds);
}

void TipItem::hideAfter(int seconds) {
  runAction(act::sequence({act::delay(static_cast<float>(seconds)), act::hide()}));
}

}  // namespace landlord
