// An installed TrueType face. Widths are unhinted, so a text measures the same at every resolution.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

struct FT_FaceRec_;

namespace landlord {

class Font {
 public:
  /// Coverage of one glyph, row by row from the top. Good until the font's next use.
  struct Bitmap {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;  ///< Of the top-left corner from the pen, y up.
    int top = 0;
  };

  /// Every name gives the one sans face, bold or not.
  static Font& named(std::string_view name);

  /// In font sizes.
  float advance(char32_t code);
  float width(std::u32string_view line);

  Bitmap rasterise(char32_t code, float pixelSize);

 private:
  explicit Font(bool bold);

  FT_FaceRec_* _face = nullptr;
  std::unordered_map<char32_t, float> _advances;
};

}  // namespace landlord
