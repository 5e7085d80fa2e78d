// Packs a sheet's bitmaps into one texture and describes where each lies.
#pragma once

#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Manifest.h"

namespace landlord::bake {

/// The texture, then its descriptions (.plist or .fnt), relative to the assets folder.
std::vector<std::string> atlasFiles(const Sheet& sheet);

/// Writes atlasFiles(sheet). `bitmaps` are those of the sheet's pictures, in their order.
void writeAtlas(const Sheet& sheet, const std::vector<Bitmap>& bitmaps, const fs::path& assets);

}  // namespace landlord::bake
