/*
 * Rasterises glyphs on demand and packs them in rows, called shelves, into one luminance-alpha
 * texture. `beginFrame` must run before glyphs are looked up, as it creates or clears the texture.
 * A glyph that finds no room marks the atlas full, and the clearing waits for the next
 * `beginFrame`, so that places already handed out stay valid for the current frame.
 */
#include "engine/render/GlyphAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/GpuTextures.h"

namespace landlord {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kBorder = 1;         // Clear pixels around each glyph, for filtering.
constexpr int kBytesPerPixel = 2;  // Luminance and alpha, both the coverage.
constexpr int kWhiteSide = 3;
/// An atlas that fills up within so many frames is too small for one screen.
constexpr int kCrowdedFrames = 60;

}  // namespace

void GlyphAtlas::beginFrame() {
  _framesSinceReset = std::min(_framesSinceReset + 1, kCrowdedFrames);
  if (_texture.glName != 0 && !_full) return;
  // Doubles only if the atlas filled up again soon after its last reset. One that took 60 frames
  // or more just holds old glyphs, and clearing it is enough.
  if (_full && _framesSinceReset < kCrowdedFrames) _side = std::min(_side * 2, kLargestSide);

  _texture.pixels = {static_cast<float>(_side), static_cast<float>(_side)};
  GpuTextures::bindNew(_texture);
  GpuTextures::notePixelsChanged();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, _side, _side, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
               nullptr);
  _glyphs.clear();
  _shelfX = _shelfY = _shelfHeight = _framesSinceReset = 0;
  _full = false;

  // On the empty atlas this block lands at 0, 0. `white` uses its middle pixel, whose neighbours
  // are white as well, so filtering cannot mix in anything else.
  _scratch.assign(kWhiteSide * kWhiteSide * kBytesPerPixel, kOpaque);
  Point corner;
  place(kWhiteSide, kWhiteSide, corner);
}

void GlyphAtlas::forgetContext() {
  // The name died with its context and is not deleted. Zero makes the next `beginFrame` build a
  // new texture, which also empties the table of glyphs.
  _texture.glName = 0;
}

GlyphAtlas::Glyph GlyphAtlas::find(Font& font, char32_t code, float pixelSize) {
  // Blank glyphs and those without room are stored too, so they are not rasterised again before
  // the next reset.
  const auto [entry, added] = _glyphs.try_emplace({&font, pixelSize, code});
  if (added) entry->second = add(font, code, pixelSize);
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::add(Font& font, char32_t code, float pixelSize) {
  const Font::Bitmap bitmap = font.rasterise(code, pixelSize);
  if (bitmap.width == 0) return {};
  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  _scratch.assign(width * height * kBytesPerPixel, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint8_t* pixel = &_scratch[((y + kBorder) * width + x + kBorder) * kBytesPerPixel];
      std::fill_n(pixel, kBytesPerPixel, bitmap.pixels[y * bitmap.pitch + x]);
    }
  }
  Point corner;
  if (!place(width, height, corner)) return {};
  // The frame leaves out the border. The offset turns the top edge into the bottom one: top 18 and
  // height 20 give -2, two pixels below the baseline.
  return {{&_texture,
           {corner.x + kBorder, corner.y + kBorder, static_cast<float>(bitmap.width),
            static_cast<float>(bitmap.height)}},
          {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height)}};
}

// Fills a shelf from left to right, then opens the next one above the tallest glyph so far. On a
// side of 1024 with `_shelfX` at 1010, a width of 20 would reach 1030 and so starts a new shelf.
bool GlyphAtlas::place(int width, int height, Point& corner) {
  if (_shelfX + width > _side) {
    _shelfY += _shelfHeight;
    _shelfX = _shelfHeight = 0;
  }
  if (width > _side || _shelfY + height > _side) {
    _full = true;
    return false;
  }
  glBindTexture(GL_TEXTURE_2D, _texture.glName);
  // Rows are packed without padding: 3 pixels take 6 bytes, which the default alignment of 4 would
  // misread.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GpuTextures::notePixelsChanged();
  glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, width, height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                  _scratch.data());
  corner = {static_cast<float>(_shelfX), static_cast<float>(_shelfY)};
  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

}  // namespace landlord
