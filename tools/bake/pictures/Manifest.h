// The manifests below art/: which pictures there are, how large, and what is drawn in them. See
// docs/pictures.md.
#pragma once

#include "bake/Support.h"

namespace landlord::bake {

constexpr double kDefaultDensity = 2;  ///< Pixels per design point.

struct Layer {
  std::string drawing;
  Attributes arguments;
};

struct Picture {
  std::string name, where;
  double width = 0, height = 0;  ///< In design points.
  double density = kDefaultDensity;
  std::string member;  ///< In a family: this picture's part of the name,
  int index = 0;       ///< and its place, from 0.
  std::vector<Layer> layers;
};

/// Pictures that share a texture: a sprite sheet, or a bitmap font whose pictures are named by their
/// character.
struct Sheet {
  std::string path;  ///< Among the assets, without extension.
  bool isFont = false;
  double density = kDefaultDensity;
  std::vector<std::string> aliases;  ///< Other paths under which the same frames are found.
  std::vector<Picture> pictures;
};

struct Catalogue {
  std::vector<Sheet> sheets;
  std::vector<Picture> loose;  ///< Each is a file, and its name is its path.
};

/// Stops the tool on a bad line or a name used twice.
Catalogue readCatalogue(const fs::path& art);

}  // namespace landlord::bake
