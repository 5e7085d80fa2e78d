// Works out a picture's parameters, <place>, <repeat> and conditions into one document that depends on no
// file.
#pragma once

#include <tinyxml2.h>

#include "bake/pictures/Expression.h"
#include "bake/pictures/Manifest.h"

namespace landlord::bake {

class Composer {
 public:
  /// Reads art/drawings and art/theme.svg.
  explicit Composer(const fs::path& art);

  /// SVG in which only <label> and <emoji> are still ours. Stops the tool on a bad source.
  std::string compose(const Picture& picture) const;

 private:
  class Composition;

  struct Drawing {
    std::string file;
    tinyxml2::XMLDocument document;
    std::vector<std::string> ids;
    void load(const fs::path& path);
  };

  std::map<std::string, Drawing> _drawings;
  Drawing _theme;
  Scope _palette;
};

}  // namespace landlord::bake
