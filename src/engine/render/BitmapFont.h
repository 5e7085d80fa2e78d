// A font of pictures, read from a packaged file in the BMFont text format. ASCII only.
#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace landlord {

/// Lengths are design points.
struct BitmapFont {
  struct Glyph {
    SpriteFrame frame;
    Point offset;  ///< Of the picture's top-left corner from the line's, y down.
    float advance = 0;
  };

  /// Kept until the process ends. A file that is missing gives a font without glyphs.
  static const BitmapFont& load(const std::string& file);
  const Glyph* find(char code) const;

  float lineHeight = 0;
  std::map<int, Glyph> glyphs;
};

}  // namespace landlord
