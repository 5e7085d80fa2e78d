// Text, anchored at its centre and white until coloured. It is measured as soon as it is set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace landlord {

class Font;
struct BitmapFont;

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// What the two kinds of label share.
class TextNode : public Node {
 public:
  /// UTF-8; bad bytes show as a replacement sign. Setting the same text again costs nothing.
  virtual void setString(std::string_view text);
  /// The text as shown.
  const std::string& text() const { return _text; }

 protected:
  TextNode();
  virtual void layOut() = 0;

 private:
  std::string _text;
};

/// TrueType text. Lines are 1.25 times the font size apart, and a Chinese character is as wide as the
/// font size. Every font name gives the one sans face: bold for names with "Bold" or ".TTF" in them.
class Label : public TextNode {
 public:
  static Ref<Label> create(std::string_view text, std::string_view font, float size, Color color = kWhite);
  /// Wrapped and aligned in a box, which is then the label's size; a side of 0 follows the text. Text
  /// that is too long for the box's height is drawn smaller, down to half the size, and then cut.
  static Ref<Label> create(std::string_view text, std::string_view font, float size, Size box, Align align,
                           VAlign vAlign = VAlign::Top);
  Label(std::string_view text, std::string_view font, float size);

  void setFont(std::string_view font);
  void setFontSize(float size);
  float fontSize() const { return _fontSize; }
  void setBox(Size box, Align align, VAlign vAlign = VAlign::Top);

  /// The width of one line.
  static float measure(std::string_view text, std::string_view font, float size);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const Transform& toWorld, float alpha) const override;

  /// The x behind the last character.
  float textEnd() const { return _textEnd; }

 private:
  struct Placed {
    char32_t code;
    Point pen;
  };

  Font* _font;
  float _fontSize;
  float _drawnSize = 0;
  float _textEnd = 0;
  Size _box;
  Align _align = Align::Centre;
  VAlign _vAlign = VAlign::Top;
  std::vector<Placed> _glyphs;
};

/// One line in a packaged bitmap font (".fnt"). Characters that the font lacks are skipped.
class BitmapLabel : public TextNode {
 public:
  static Ref<BitmapLabel> create(std::string_view text, const std::string& fontFile);
  BitmapLabel(std::string_view text, const std::string& fontFile);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const Transform& toWorld, float alpha) const override;

 private:
  const BitmapFont* _font;
};

}  // namespace landlord
