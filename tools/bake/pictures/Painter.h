// Turns a composed document into pixels: Pango sets its <label> and <emoji>, librsvg draws the whole.
#pragma once

#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Manifest.h"

namespace landlord::bake {

/// `document` is what Composer made of the picture. Safe on several threads at once.
Bitmap paint(const std::string& document, const Picture& picture);

/// Writes a PNG that shows the bitmaps with their names, each at `zoom` pixels per design point.
void writeContactSheet(const std::vector<Picture>& pictures, const std::vector<Bitmap>& bitmaps, double zoom,
                       const fs::path& file);

}  // namespace landlord::bake
