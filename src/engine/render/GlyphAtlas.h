// The glyphs in use, rasterised at their size on the surface and packed into one texture. It also holds
// a white spot, so that plain fills share a batch with text.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace landlord {

class Font;

class GlyphAtlas {
 public:
  struct Glyph {
    SpriteFrame frame;
    Point offset;  ///< Of the bottom-left corner from the pen, in pixels.
  };

  /// Makes the texture if there is none, and starts afresh when the last frame filled it up.
  void beginFrame();
  void forgetContext();

  /// Has no texture when the glyph is blank or, until the next frame, when there is no room for it.
  Glyph find(Font& font, char32_t code, float pixelSize);
  SpriteFrame white() { return {&_texture, {1, 1, 1, 1}}; }

 private:
  Glyph add(Font& font, char32_t code, float pixelSize);
  /// Copies `_scratch` to a free place.
  bool place(int width, int height, Point& corner);

  Texture _texture;
  std::map<std::tuple<const Font*, float, char32_t>, Glyph> _glyphs;
  std::vector<uint8_t> _scratch;
  int _side = 1024;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
  int _framesSinceReset = 0;
  bool _full = false;
};

}  // namespace landlord
