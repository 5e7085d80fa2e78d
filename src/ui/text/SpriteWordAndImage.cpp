/*
 * Wraps a text into labels and lays emoticon sprites over gaps of blanks left in them. `setString`
 * drops the old children, then `AddLabel` builds the lines and notes each emoticon's place in
 * `_images`, and `AddImages` turns those notes into sprites. The order matters, because the notes
 * and `_height` exist only after the lines do. The font and width are read during layout, so
 * changing them means laying out again.
 */
#include "ui/text/SpriteWordAndImage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/CommonFunction.h"
#include "engine/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"

namespace landlord {
namespace {

constexpr float kLineHeight = 24;

/// Takes a leading "[code]" off the text and gives the code. The last two characters never start one.
std::optional<std::string_view> takeCode(std::string_view& text) {
  if (!text.starts_with('[') || text == "[]") return std::nullopt;
  const size_t end = text.find(']');
  if (end == std::string_view::npos) return std::nullopt;
  // "[12]hi" gives "12" and leaves "hi"; "[]hi" gives an empty code.
  const std::string_view code = text.substr(1, end - 1);
  text.remove_prefix(end + 1);
  return code;
}

/// Takes the first character, always at least a byte. A control character would break the line, so it
/// becomes a blank.
std::string_view takeCharacter(std::string_view& text) {
  // Continuation bytes stay with their first byte, so a line never breaks inside a character.
  size_t length = 1;
  while (length < text.size() && Utf8::isContinuation(text[length])) ++length;
  const std::string_view character = text.substr(0, length);
  text.remove_prefix(character.size());
  return static_cast<unsigned char>(character.front()) < ' ' ? " " : character;
}

}  // namespace

struct SpriteWordAndImage::Line {
  std::string text;  ///< With blanks where the emoticons go.
  std::vector<ChatImg> emoticons;
  float height = kLineHeight;
};

Ref<SpriteWordAndImage> SpriteWordAndImage::Create(std::string_view text, std::string_view font,
                                                   float fontSize, float width, ColorType colorType) {
  return make<SpriteWordAndImage>(text, font, fontSize, width, colorType);
}

SpriteWordAndImage::SpriteWordAndImage(std::string_view text, std::string_view font, float fontSize,
                                       float width, ColorType colorType)
    : _font(font),
      _fontSize(fontSize),
      _width(width),
      _textColor(colorType == ColorType::Brown ? kBrownText : kWhite) {
  setString(text);
}

bool SpriteWordAndImage::setString(std::string_view text) {
  removeAllChildren();
  AddLabel(text);
  const bool pictures = AddImages();
  // Half the wrapping width, not that of the longest line, goes to the left. This replaces any
  // position set on the node before.
  setPosition(-_width / 2, _height / 2);
  return pictures;
}

void SpriteWordAndImage::AddLabel(std::string_view text) {
  _height = 0;
  _images.clear();
  // The size of this one picture stands for every emoticon, both for the gap and for the line
  // height.
  const Size emoticon = Sprite(CommonFunction::GetExpressionImageByByte(1)).contentSize();
  const std::string gap(blanksIn(emoticon.width), ' ');

  Line line;
  int emoticons = 0;
  while (!text.empty()) {
    const auto code = emoticons < kMaxEmoticons ? takeCode(text) : std::nullopt;
    const std::string piece(code ? gap : takeCharacter(text));
    // The line is closed before the piece that would overflow it. A piece wider than the whole
    // width still goes on an empty line, so no blank line comes before it.
    if (!line.text.empty() && measure(line.text + piece) > _width) addLine(std::exchange(line, {}));
    line.text += piece;
    if (!code) continue;
    // The centre of the gap just added: if the line now measures 50 and the gap 30, x is 35.
    line.emoticons.push_back({.code = std::string(*code), .x = measure(line.text) - measure(gap) / 2});
    line.height = std::max(line.height, emoticon.height);
    ++emoticons;
  }
  // Runs for an empty text too, so the block is at least one line high.
  addLine(line);
}

bool SpriteWordAndImage::AddImages() {
  for (const ChatImg& image : _images)
    addChild(Sprite::create(CommonFunction::GetExpressionImageByByte(image.code)), Point{image.x, image.y},
             1);
  return !_images.empty();
}

bool SpriteWordAndImage::setString(std::string_view text, std::string_view font, float fontSize) {
  _font = font;
  _fontSize = fontSize;
  return setString(text);
}

std::string SpriteWordAndImage::FillLineBySpace(std::string text) const {
  // `blanksIn` rounds up, so one is taken off: 25 left with blanks of 10 gives 3, then 2. The
  // `max` keeps the unsigned count from wrapping below 0 when nothing is left.
  return text.append(std::max<size_t>(blanksIn(_width - measure(text)), 1) - 1, ' ');
}

float SpriteWordAndImage::measure(std::string_view text) const {
  return Label::measure(text, _font, _fontSize);
}

size_t SpriteWordAndImage::blanksIn(float width) const {
  const float blank = measure(" ");
  return blank > 0 && width > 0 ? static_cast<size_t>(std::ceil(width / blank)) : 0;
}

void SpriteWordAndImage::addLine(const Line& line) {
  // `_height` still holds only the lines above. After a first line of 24, one of 40 has its centre
  // at -44.
  const float y = -_height - line.height / 2;
  addChild(Label::create(line.text, _font, _fontSize, _textColor), Point{0, y})->setAnchor(kAnchorLeft);
  for (ChatImg image : line.emoticons) {
    image.y = y;
    _images.push_back(std::move(image));
  }
  _height += line.height;
}

}  // namespace landlord
