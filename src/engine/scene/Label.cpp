/*
 * Lays text out when it or its font or box changes, and hands the stored result to the renderer on
 * each draw. Label decodes UTF-8, breaks it into lines, shrinks the type until they fit the box
 * and keeps a pen position for each visible character. BitmapLabel keeps no positions and walks
 * its single line again when drawn. Breaking works in font sizes, so widths are multiplied by the
 * drawn size only when glyphs are placed.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace landlord {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 1.0f;  // Below the line's top; centres Chinese characters in the line.

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.05f;

// Digits and ASCII punctuation count too, so "3.5" is not split.
bool isWordLetter(char32_t code) {
  return code > U' ' && code < 0x7F;
}

/// Latin words stay whole, and no line opens with a closing mark.
bool mayBreakBetween(char32_t before, char32_t after) {
  // The space is among the marks, so it stays at the end of a line instead of opening the next.
  constexpr std::u32string_view kClosingMarks = U"，。、！？：；）》”,.!?:;) ";
  return !(isWordLetter(before) && isWordLetter(after)) &&
         kClosingMarks.find(after) == std::u32string_view::npos;
}

/// How many characters from the start of a paragraph go on one line; `room` is in font sizes.
size_t lineLength(Font& font, std::u32string_view text, float room) {
  // Absorbs rounding in the summed advances, which could otherwise push the last character of an
  // exact fit to the next line.
  constexpr float kSlack = 0.001f;
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    width += font.advance(text[i]);
    // With room for 3, five characters of width 1 overflow at index 3 and break there. A word
    // wider than the line has no earlier break and is cut where it overflows. Since `i` is above
    // 0, a line takes at least one character, without which `breakLines` would not end.
    if (i > 0 && width > room + kSlack && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

/// A `room` of 0 breaks at newlines only.
std::vector<std::u32string_view> breakLines(Font& font, std::u32string_view text, float room) {
  // The lines are views into the caller's text, which must outlive them.
  std::vector<std::u32string_view> lines;
  while (!text.empty()) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    const size_t length = room > 0 ? lineLength(font, paragraph, room) : paragraph.size();
    lines.push_back(paragraph.substr(0, length));
    // A paragraph used up takes its newline with it, so "a", two newlines and "b" give three
    // lines, the middle one empty. The min covers a last paragraph without a newline.
    text.remove_prefix(std::min(text.size(), length == paragraph.size() ? length + 1 : length));
  }
  return lines;
}

/// How much of the spare room goes before the text.
template <class Alignment>
float lead(Alignment alignment, float spare) {
  // Relies on the order of the enumerators, 0 to 2: a spare 30 gives 0, 15 or 30.
  return spare * static_cast<float>(alignment) / 2;
}

}  // namespace

TextNode::TextNode() {
  setAnchor(kAnchorCentre);
}

void TextNode::setString(std::string_view text) {
  if (text == _text) return;
  _text = text;
  layOut();
}

Ref<Label> Label::create(std::string_view text, std::string_view font, float size, Color color) {
  auto label = make<Label>(text, font, size);
  label->setColor(color);
  return label;
}

Ref<Label> Label::create(std::string_view text, std::string_view font, float size, Size box, Align align,
                         VAlign vAlign) {
  auto label = create(text, font, size);
  label->setBox(box, align, vAlign);
  return label;
}

Label::Label(std::string_view text, std::string_view font, float size)
    : _font(&Font::named(font)), _fontSize(size) {
  // Named in full because virtual calls do not reach a derived class during construction. TextNode
  // is complete by now, so this arrives at Label's own `layOut`.
  TextNode::setString(text);
}

void Label::setFont(std::string_view font) {
  _font = &Font::named(font);
  layOut();
}

void Label::setFontSize(float size) {
  _fontSize = size;
  layOut();
}

void Label::setBox(Size box, Align align, VAlign vAlign) {
  _box = box;
  _align = align;
  _vAlign = vAlign;
  layOut();
}

float Label::measure(std::string_view text, std::string_view font, float size) {
  return Font::named(font).width(Utf8::decode(text)) * size;
}

void Label::layOut() {
  const std::u32string codes = Utf8::decode(text());
  std::vector<std::u32string_view> lines;
  // Tries 1, 0.95 and so on down to 0.5. The half step in the bound keeps rounding from dropping
  // the last size.
  for (float shrink = 1; shrink > kSmallestShrink - kShrinkStep / 2; shrink -= kShrinkStep) {
    _drawnSize = _fontSize * shrink;
    lines = breakLines(*_font, codes, _box.width / _drawnSize);
    // The gaps above the first line and below the last need no room.
    const auto fitting = static_cast<size_t>((_box.height / _drawnSize + kLineHeight - 1) / kLineHeight);
    // A box 60 high with type of 20 gives (3 + 0.25) / 1.25, so 2 lines fit. One line is accepted
    // however low the box is.
    if (_box.height <= 0 || lines.size() <= std::max<size_t>(fitting, 1)) break;
    // The next, smaller try breaks the text anew, so the cut lasts only at the smallest size.
    lines.resize(std::max<size_t>(fitting, 1));
  }

  Size used{0, static_cast<float>(lines.size()) * kLineHeight * _drawnSize};
  for (const auto line : lines) used.width = std::max(used.width, _font->width(line) * _drawnSize);
  const Size size{_box.width > 0 ? _box.width : used.width, _box.height > 0 ? _box.height : used.height};
  setContentSize(size);

  _glyphs.clear();
  // The y axis points up, so lines go down from the box's height. One line of size 20 in a box 50
  // high has its baseline at 30 when set to the top, and at 17.5 when centred.
  float y = size.height - lead(_vAlign, size.height - used.height) - kBaseline * _drawnSize;
  for (const auto line : lines) {
    float x = lead(_align, size.width - _font->width(line) * _drawnSize);
    for (const char32_t code : line) {
      // Spaces move the pen but need no glyph.
      if (code > U' ') _glyphs.push_back({code, {x, y}});
      x += _font->advance(code) * _drawnSize;
    }
    // Overwritten by each line, so the end of the last one remains.
    _textEnd = x;
    y -= kLineHeight * _drawnSize;
  }
}

void Label::draw(Renderer& renderer, const Transform& toWorld, float alpha) const {
  // Glyphs are rasterised for a few steps of scale only, so that a growing label does not flood the atlas.
  constexpr float kScaleSteps = 4;
  // Rounds up to quarters: 1.1 becomes 1.25. The 0.01 keeps a scale a hair above 1 from jumping to
  // 1.25.
  const float scale =
      std::ceil(std::hypot(toWorld.yAxis.x, toWorld.yAxis.y) * kScaleSteps - 0.01f) / kScaleSteps;
  if (scale <= 0) return;
  for (const Placed& glyph : _glyphs)
    renderer.glyph(toWorld, glyph.pen, *_font, glyph.code, _drawnSize, scale, {color(), alpha});
}

Ref<BitmapLabel> BitmapLabel::create(std::string_view text, const std::string& fontFile) {
  return make<BitmapLabel>(text, fontFile);
}

BitmapLabel::BitmapLabel(std::string_view text, const std::string& fontFile)
    : _font(&BitmapFont::load(fontFile)) {
  TextNode::setString(text);
}

// Adds up the same advances by which `draw` moves, skipping the same characters, so the size
// matches what is drawn.
void BitmapLabel::layOut() {
  float width = 0;
  for (const char code : text())
    if (const auto* glyph = _font->find(code)) width += glyph->advance;
  setContentSize({width, _font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld, float alpha) const {
  float x = 0;
  for (const char code : text()) {
    const auto* glyph = _font->find(code);
    if (!glyph) continue;
    const auto [width, height] = glyph->frame.size();
    const Rect place{x + glyph->offset.x, _font->lineHeight - glyph->offset.y - height, width, height};
    renderer.picture(toWorld, place, glyph->frame, {color(), alpha});
    x += glyph->advance;
  }
}

}  // namespace landlord
