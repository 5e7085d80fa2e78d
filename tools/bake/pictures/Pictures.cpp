/*
 * Plans how the art folder becomes files, and draws previews of its pictures. Planning reads the
 * catalogue, composes each picture into a document straight away and hands the oven jobs that
 * paint it, each with a hash of what it paints. Sheets take two rounds, frames first and then the
 * atlas packed from them, while loose pictures need only one. A preview goes around the oven and
 * paints the chosen pictures directly onto a contact sheet.
 */
#include "bake/pictures/Pictures.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/pictures/Atlas.h"
#include "bake/pictures/Composer.h"
#include "bake/pictures/Painter.h"

namespace landlord::bake {
namespace {

/// Raise it when the tool makes other pixels or files from the same sources.
constexpr int kRecipe = 2;

// The name takes no part, so two pictures with the same document and density get the same hash.
std::string hashOfPicture(const std::string& document, const Picture& picture) {
  return hashOf(fmt::format("{} {} {}", kRecipe, picture.density, document));
}

Job paintingJob(const std::string& output, const std::string& document, const Picture& picture,
                const Oven& oven) {
  // The job captures copies and a finished path, so it does not depend on the planner's locals.
  return {{output}, hashOfPicture(document, picture), [=, file = oven.assets() / output] {
            paint(document, picture).write(file);
          }};
}

/// Each frame is kept as a file named by its hash, so that an edit repaints one frame and only repacks the
/// rest.
void planSheet(const Sheet& sheet, const Composer& composer, std::set<std::string>& planned, Oven& oven) {
  std::vector<std::string> frames;
  std::string contents = std::to_string(kRecipe);
  for (const Picture& picture : sheet.pictures) {
    const std::string document = composer.compose(picture);
    // The reference holds only until the next emplace_back, so it must not be kept beyond this
    // turn of the loop.
    const std::string& frame =
        frames.emplace_back(fmt::format(".frames/{}", hashOfPicture(document, picture)));
    // Pictures with equal hashes, in one sheet or in several, share one file, so only the first
    // adds a job.
    if (planned.insert(frame).second)
      oven.add(Oven::Round::First, paintingJob(frame, document, picture, oven));
    // Names go in beside the frames, so renaming or reordering pictures packs the sheet again
    // although no frame is repainted.
    contents += picture.name + frame;
  }
  // This must be the second round, because it reads the PNG files that jobs of the first round
  // write.
  oven.add(Oven::Round::Second,
           {atlasFiles(sheet), hashOf(contents), [sheet, frames, assets = oven.assets()] {
              std::vector<Bitmap> bitmaps;
              bitmaps.reserve(frames.size());
              for (const std::string& frame : frames) bitmaps.push_back(Bitmap::readPng(assets / frame));
              writeAtlas(sheet, bitmaps, assets);
            }});
}

void planCopies(const fs::path& folder, Oven& oven) {
  for (const fs::path& file : filesBelow(folder)) {
    const std::string bytes = readFile(file);
    // JSON is parsed only as a check; the bytes are passed on as they were read.
    if (file.extension() == ".json" && !nlohmann::json::accept(bytes)) fail(file.string(), "bad JSON");
    oven.addFile(file.lexically_relative(folder), bytes);
  }
}

}  // namespace

void planPictures(const fs::path& art, Oven& oven) {
  const Catalogue catalogue = readCatalogue(art);
  const Composer composer(art);
  std::vector<std::string> densities;
  const auto noteDensity = [&](const std::string& file, double density) {
    if (density != kDefaultDensity) densities.push_back(fmt::format("\n  \"{}\": {}", file, density));
  };
  for (const Picture& picture : catalogue.loose) {
    oven.add(Oven::Round::First, paintingJob(picture.name, composer.compose(picture), picture, oven));
    noteDensity(picture.name, picture.density);
  }
  std::set<std::string> planned;
  for (const Sheet& sheet : catalogue.sheets) {
    planSheet(sheet, composer, planned, oven);
    noteDensity(atlasFiles(sheet).front(), sheet.density);
  }
  // Each entry brings its own line break, so an empty list still gives a valid, empty object.
  oven.addFile("densities.json", fmt::format("{{{}\n}}\n", fmt::join(densities, ",")));
  planCopies(art / "files", oven);
}

void previewPictures(const fs::path& art, const std::vector<std::string>& patterns, double zoom,
                     const fs::path& file) {
  Catalogue catalogue = readCatalogue(art);
  catalogue.sheets.push_back({.path = "loose", .pictures = catalogue.loose});
  std::vector<Picture> chosen;
  for (const std::string& pattern : patterns) {
    // Only the last part of a path is compared. A manifest is `where` up to its last colon, so
    // "art/cards.txt:12" is tried as "cards.txt".
    const auto matches = [&](const fs::path& name) {
      return fnmatch(pattern.c_str(), name.filename().c_str(), 0) == 0;
    };
    // Every pattern has to add something itself, and a picture that two patterns match is drawn
    // twice.
    const std::size_t before = chosen.size();
    for (const Sheet& sheet : catalogue.sheets)
      for (const Picture& picture : sheet.pictures)
        if (matches(picture.name) || matches(sheet.path) ||
            matches(picture.where.substr(0, picture.where.rfind(':'))))
          chosen.push_back(picture);
    if (chosen.size() == before) fail(pattern, "is no picture, sheet or manifest");
  }

  const Composer composer(art);
  // Each thread fills its own ready-made slot, which needs no lock and keeps the order of
  // `chosen`.
  std::vector bitmaps(chosen.size(), Bitmap(0, 0));
  inParallel(chosen.size(),
             [&](std::size_t at) { bitmaps[at] = paint(composer.compose(chosen[at]), chosen[at]); });
  writeContactSheet(chosen, bitmaps, zoom, file);
}

}  // namespace landlord::bake
