/*
 * Finds an installed face through Fontconfig, then measures and rasterises its characters with
 * FreeType. Measuring works in the face's own units and is cached by character, while rasterising
 * sets a pixel size on the shared face for each call. Without a face, advances are 0 and bitmaps
 * are empty, so callers need no check of their own.
 */
#include "engine/render/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <cmath>
#include <memory>

#include "engine/Assets.h"

namespace landlord {
namespace {

constexpr const char* kRegularFace = "Noto Sans CJK SC:lang=zh-cn:regular";
constexpr const char* kBoldFace = "Noto Sans CJK SC:lang=zh-cn:bold";
constexpr float kSubpixels = 64;  // FreeType's sizes are 26.6 fixed point.

FT_Library library() {
  static FT_Library instance = [] {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    return opened;
  }();
  return instance;
}

/// The installed face that comes nearest to a Fontconfig pattern.
FT_Face openFace(const char* description) {
  // A configuration of its own, because the process-wide one is never freed.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  // The match needs both substitutions first: the configuration's rules, then defaults for
  // whatever the pattern leaves open.
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
  FcConfigSubstitute(config.get(), wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FcPattern* match = FcFontMatch(config.get(), wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return nullptr;

  FT_Face face = nullptr;
  FcChar8* file = nullptr;
  // One file may hold several faces; the index picks the matched one.
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    FT_New_Face(library(), reinterpret_cast<const char*>(file), index, &face);
  // `file` points into `match`, so the pattern must outlive the opening of the face.
  FcPatternDestroy(match);
  return face;
}

}  // namespace

// Both fonts are made on first use and never destroyed, so references to them, and the atlas keys
// made from their addresses, stay good. A name ending in `.TTF` also counts as bold.
Font& Font::named(std::string_view name) {
  if (name.find("Bold") != std::string_view::npos || name.ends_with(".TTF")) {
    static auto* bold = new Font(true);
    return *bold;
  }
  static auto* regular = new Font(false);
  return *regular;
}

Font::Font(bool bold) : _face(openFace(bold ? kBoldFace : kRegularFace)) {
  if (!_face) Assets::noteMissing(bold ? kBoldFace : kRegularFace);
}

float Font::advance(char32_t code) {
  if (!_face || code < U' ') return 0;
  const auto [entry, added] = _advances.try_emplace(code);
  if (added) {
    // Stays 0 if FreeType fails. Otherwise 500 units in an em of 1000 give 0.5, which is 12 at
    // font size 24.
    FT_Fixed units = 0;
    FT_Get_Advance(_face, FT_Get_Char_Index(_face, code), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / _face->units_per_EM;
  }
  return entry->second;
}

float Font::width(std::u32string_view line) {
  float sum = 0;
  for (const char32_t code : line) sum += advance(code);
  return sum;
}

// A size of 18.5 pixels is passed as 1184. With the resolution left at 0, FreeType assumes 72 dpi,
// where a point is a pixel. The result points into the face's glyph slot, which the next load
// overwrites.
Font::Bitmap Font::rasterise(char32_t code, float pixelSize) {
  if (!_face || FT_Set_Char_Size(_face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
      FT_Load_Char(_face, code, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
    return {};
  const FT_GlyphSlotRec& glyph = *_face->glyph;
  return {glyph.bitmap.buffer,
          static_cast<int>(glyph.bitmap.width),
          static_cast<int>(glyph.bitmap.rows),
          glyph.bitmap.pitch,
          glyph.bitmap_left,
          glyph.bitmap_top};
}

}  // namespace landlord
