/*
 * Packs the pictures of a sheet into one texture and writes it with a description of where each
 * picture lies. writeAtlas packs first, then pastes the bitmaps and describes them from the same
 * cells. Position in the list is the only link between bitmaps, cells and the sheet's pictures, so
 * all three must keep the same order.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/core.h>
#include <glib.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace landlord::bake {
namespace {

// Kept on each side of a picture, so two neighbours lie at least 4 pixels apart.
constexpr int kMargin = 2;
constexpr int kLongestSide = 4096;

struct Packing {
  int width = 1, height = 1;
  std::vector<stbrp_rect> cells;  ///< With their margins.
};

/// The smallest of the packings into a range of widths.
Packing pack(const Sheet& sheet, const std::vector<Bitmap>& bitmaps) {
  constexpr int kWidthStep = 64;
  // Larger than any real packing, so the first that fits replaces it. If none does, the width
  // stays above the limit and gives the failure away below.
  Packing best{.width = kLongestSide + 1, .height = kLongestSide};
  // As many nodes as the widest target has pixels, so that the packer can't run out of them. Each
  // attempt sets them up anew.
  std::vector<stbrp_node> nodes(kLongestSide);
  for (int limit = kLongestSide; limit > 0; limit -= kWidthStep) {
    Packing trial;
    for (const Bitmap& bitmap : bitmaps)
      trial.cells.push_back({.w = bitmap.width + 2 * kMargin, .h = bitmap.height + 2 * kMargin});
    stbrp_context packer;
    stbrp_init_target(&packer, limit, kLongestSide, nodes.data(), kLongestSide);
    // Fails if even one cell finds no place, which is to be expected at the narrow widths.
    if (!stbrp_pack_rects(&packer, trial.cells.data(), static_cast<int>(trial.cells.size()))) continue;
    // The size is what the cells really cover, not the width that was tried. Without pictures it
    // stays 1 x 1.
    for (const stbrp_rect& cell : trial.cells) {
      trial.width = std::max(trial.width, cell.x + cell.w);
      trial.height = std::max(trial.height, cell.y + cell.h);
    }
    // Of equal areas the first wins, which is the one tried with the larger width.
    if (trial.width * trial.height < best.width * best.height) best = std::move(trial);
  }
  if (best.width > kLongestSide)
    fail(sheet.path, fmt::format("the frames do not fit in {0} x {0} pixels", kLongestSide));
  return best;
}

std::string plist(const Sheet& sheet, const Packing& packing, const std::string& texture) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
  for (std::size_t at = 0; at < packing.cells.size(); ++at) {
    const stbrp_rect& cell = packing.cells[at];
    // Takes the margin off again: a cell of 104 x 54 at 0,0 is described as {{2,2},{100,50}}. The
    // doubled braces are fmt's way to print one.
    text +=
        fmt::format("<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
                    sheet.pictures[at].name, cell.x + kMargin, cell.y + kMargin, cell.w - 2 * kMargin,
                    cell.h - 2 * kMargin);
  }
  return text + fmt::format(
                    "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict>\n"
                    "</dict></plist>\n",
                    texture);
}

std::string bitmapFont(const Sheet& sheet, const Packing& packing, const std::string& texture) {
  std::string characters;
  int lineHeight = 0;
  for (std::size_t at = 0; at < packing.cells.size(); ++at) {
    const stbrp_rect& cell = packing.cells[at];
    // The tallest picture sets the line height. All offsets are 0, so lower characters align at
    // the top of the line.
    lineHeight = std::max(lineHeight, cell.h - 2 * kMargin);
    characters +=
        fmt::format("char id={0} x={1} y={2} width={3} height={4} xoffset=0 yoffset=0 xadvance={3} page=0\n",
                    g_utf8_get_char(sheet.pictures[at].name.c_str()), cell.x + kMargin, cell.y + kMargin,
                    cell.w - 2 * kMargin, cell.h - 2 * kMargin);
  }
  return fmt::format(
      "common lineHeight={0} base={0} scaleW={1} scaleH={2} pages=1\npage id=0 file=\"{3}\"\n"
      "chars count={4}\n{5}",
      lineHeight, packing.width, packing.height, texture, packing.cells.size(), characters);
}

}  // namespace

std::vector<std::string> atlasFiles(const Sheet& sheet) {
  const char* extension = sheet.isFont ? ".fnt" : ".plist";
  // The texture comes first and the descriptions after it; writeAtlas relies on this order.
  std::vector files{sheet.path + ".png", sheet.path + extension};
  for (const std::string& alias : sheet.aliases)
    files.push_back(fs::path(sheet.path).replace_filename(alias + extension));
  return files;
}

void writeAtlas(const Sheet& sheet, const std::vector<Bitmap>& bitmaps, const fs::path& assets) {
  const Packing packing = pack(sheet, bitmaps);
  Bitmap texture(packing.width, packing.height);
  for (std::size_t at = 0; at < bitmaps.size(); ++at)
    texture.paste(bitmaps[at], packing.cells[at].x + kMargin, packing.cells[at].y + kMargin, kMargin);

  const auto files = atlasFiles(sheet);
  texture.write(assets / files.front());
  const auto description =
      (sheet.isFont ? bitmapFont : plist)(sheet, packing, fs::path(files.front()).filename());
  // The aliases get the same text, so they all point to the one texture.
  for (std::size_t at = 1; at < files.size(); ++at) writeFile(assets / files[at], description);
}

}  // namespace landlord::bake
