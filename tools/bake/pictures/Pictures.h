// Everything that is made from art/.
#pragma once

#include "bake/Oven.h"

namespace landlord::bake {

/// Adds the jobs for sheets, bitmap fonts, loose pictures, densities.json and the files that are only copied.
void planPictures(const fs::path& art, Oven& oven);

/// Draws a contact sheet of the pictures whose name, sheet or manifest matches one of the shell patterns.
void previewPictures(const fs::path& art, const std::vector<std::string>& patterns, double zoom,
                     const fs::path& file);

}  // namespace landlord::bake
