// A chat text wrapped to a width, with an emoticon in place of each "[code]". The block hangs down and to
// the right of its position, and each layout places it so that it is centred on its parent's origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace landlord {

enum class ColorType { Brown = 1, White = 2 };

class SpriteWordAndImage : public Node {
 public:
  /// Codes beyond this many are shown as text.
  static constexpr int kMaxEmoticons = 15;

  static Ref<SpriteWordAndImage> Create(std::string_view text, std::string_view font, float fontSize,
                                        float width, ColorType colorType);
  SpriteWordAndImage(std::string_view text, std::string_view font, float fontSize, float width,
                     ColorType colorType);

  /// Takes any bytes. True when the text holds an emoticon.
  bool setString(std::string_view text);
  bool setString(std::string_view text, std::string_view font, float fontSize);
  /// Counts from the next `setString`.
  void setWidth(float width) { _width = width; }
  /// The height of all lines.
  float height() const { return _height; }

  /// The text with as many blanks after it as stay within the width.
  std::string FillLineBySpace(std::string text) const;

 private:
  /// One emoticon: its code and its centre in the block.
  struct ChatImg {
    std::string code;
    float x = 0;
    float y = 0;
  };
  struct Line;

  /// The lines, leaving room for the emoticons, which it notes.
  void AddLabel(std::string_view text);
  /// The emoticons noted; true when there is one.
  bool AddImages();
  float measure(std::string_view text) const;
  /// How many blanks it takes to fill a width.
  size_t blanksIn(float width) const;
  void addLine(const Line& line);

  std::string _font;
  float _fontSize;
  float _width;
  Color _textColor;
  float _height = 0;
  std::vector<ChatImg> _images;
};

}  // namespace landlord
