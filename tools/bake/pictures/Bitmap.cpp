/*
 * Reads, edits and writes images as RGBA pixels, through libpng for PNG and stb for JPEG. Errors
 * go to fail() with the file's path.
 */
#include "bake/pictures/Bitmap.h"

#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace landlord::bake {

Bitmap Bitmap::readPng(const fs::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, file.c_str())) fail(file.string(), png.message);
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr))
    fail(file.string(), png.message);
  return bitmap;
}

void Bitmap::bleed() {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (at(x, y).a != 0) continue;
      // The 3x3 block is cut off at the borders, and its last visible pixel wins. Alpha stays 0,
      // so a pixel coloured here does not count as visible for later ones, and colour spreads by
      // one pixel at most.
      for (int v = std::max(y - 1, 0); v < std::min(y + 2, height); ++v)
        for (int u = std::max(x - 1, 0); u < std::min(x + 2, width); ++u)
          if (const Pixel near = at(u, v); near.a != 0) at(x, y) = {near.r, near.g, near.b, 0};
    }
}

// Clamping makes the margin: for a source 4 wide and a margin of 2, x runs from -2 to 5 and reads
// columns 0 0 0 1 2 3 3 3. The source must not be empty, and the target needs `margin` pixels of
// room on each side.
void Bitmap::paste(const Bitmap& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height + margin; ++y)
    for (int x = -margin; x < source.width + margin; ++x)
      at(left + x, top + y) =
          source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
}

void Bitmap::write(const fs::path& file) const {
  if (file.extension() == ".jpg") {
    constexpr int kQuality = 92;
    if (!stbi_write_jpg(file.c_str(), width, height, sizeof(Pixel), pixels.data(), kQuality))
      fail(file.string(), "cannot be written");
    return;
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr))
    fail(file.string(), png.message);
}

}  // namespace landlord::bake
