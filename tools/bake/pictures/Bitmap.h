// Pixels in memory, and their files.
#pragma once

#include <cstdint>

#include "bake/Support.h"

namespace landlord::bake {

/// Rows from the top, straight alpha.
struct Bitmap {
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  static Bitmap readPng(const fs::path& file);

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
  void bleed();
  /// Copies `source` to (left, top) and repeats its edge pixels `margin` times around it.
  void paste(const Bitmap& source, int left, int top, int margin);
  /// JPEG if the name ends in .jpg, else PNG.
  void write(const fs::path& file) const;

  int width, height;
  std::vector<Pixel> pixels;
};

}  // namespace landlord::bake
