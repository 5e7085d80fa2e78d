/*
 * Reads the text manifests into a Catalogue. Sheets and fonts are gathered by folder, loose
 * pictures file by file, and in each case readManifest() passes the picture lines to addFamily().
 * That expands a name with braces into one Picture per member, with choose() picking the member's
 * variant of the line and parsePicture() reading it. At the end names are checked for duplicates.
 */
#include "bake/pictures/Manifest.h"

#include <fmt/core.h>

namespace landlord::bake {
namespace {

/// The members of "1..70" or of "on,off".
std::vector<std::string> membersOf(const std::string& group, std::string_view where) {
  const std::size_t dots = group.find("..");
  if (dots == std::string::npos) return split(group, ',');
  std::vector<std::string> members;
  const double last = toNumber(group.substr(dots + 2), where);
  // Both ends belong to the range: "1..3" gives 1, 2 and 3, while "3..1" gives nothing. Leading
  // zeros are lost.
  for (auto number = static_cast<int>(toNumber(group.substr(0, dots), where)); number <= last; ++number)
    members.push_back(std::to_string(number));
  return members;
}

/// Replaces each [a|b|c] by the choice for one member of a family.
std::string choose(const SourceLine& line, std::size_t index, std::size_t count) {
  std::string text = line.text;
  for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    const std::size_t close = text.find(']', open);
    const auto choices = split(text.substr(open + 1, close - open - 1), '|');
    // Brackets without a bar, or without an end, are ordinary text and stay.
    if (close == std::string::npos || choices.size() == 1) continue;
    if (choices.size() != count)
      fail(line.where, fmt::format("{} choices for {} pictures", choices.size(), count));
    // In a family {on,off}, "[red|grey]" becomes red for "on" and grey for "off".
    text.replace(open, close - open + 1, choices[index]);
    // The next search starts at the text just put in, so a bracket right after an empty choice is
    // not missed. At 0 the index wraps round, and the loop's + 1 brings it back to 0.
    --open;
  }
  return text;
}

Picture parsePicture(const SourceLine& line) {
  const auto fields = words(line);
  // Too few fields leave no size to split, so one message serves both mistakes.
  const auto size = split(fields.size() < 3 ? "" : fields[1], 'x');
  if (size.size() != 2)
    fail(line.where, "expected: NAME WIDTHxHEIGHT DRAWING [KEY=VALUE...] [+ DRAWING ...]");
  Picture picture{
      .where = line.where, .width = toNumber(size[0], line.where), .height = toNumber(size[1], line.where)};
  if (picture.width < 1 || picture.height < 1) fail(line.where, "the picture has no area");
  for (std::size_t at = 2; at < fields.size(); ++at) {
    const std::string& field = fields[at];
    const std::size_t equals = field.find('=');
    // In "card 80x120 back + star x=10" the layers are back and star, and x belongs to star.
    // Testing this first ensures that a layer exists before arguments are added to back().
    if (at == 2 || fields[at - 1] == "+")
      picture.layers.push_back({field, {}});
    else if (equals != std::string::npos)
      picture.layers.back().arguments[field.substr(0, equals)] = field.substr(equals + 1);
    else if (field != "+")
      fail(line.where, fmt::format("'{}' is not KEY=VALUE (quote a value that has blanks)", field));
  }
  return picture;
}

void addFamily(const SourceLine& line, double density, std::vector<Picture>& pictures) {
  const std::string name = words(line).front();
  const std::size_t open = name.find('{'), close = name.find('}');
  const bool isFamily = open < close && close != std::string::npos;
  const auto members = membersOf(isFamily ? name.substr(open + 1, close - open - 1) : "", line.where);
  for (std::size_t index = 0; index < members.size(); ++index) {
    // Each member parses the line anew, since its choices may change the size and the layers as
    // well as the arguments.
    Picture picture = parsePicture({line.where, choose(line, index, members.size())});
    // "card{1..3}_s" gives card1_s, card2_s and card3_s.
    picture.name = isFamily ? name.substr(0, open) + members[index] + name.substr(close + 1) : name;
    picture.member = members[index];
    picture.index = static_cast<int>(index);
    picture.density = density;
    pictures.push_back(std::move(picture));
  }
}

void readManifest(const fs::path& file, Sheet& sheet) {
  for (const SourceLine& line : readLines(file)) {
    const auto fields = words(line);
    // A keyword line has exactly two fields and a picture at least three, so a picture may still
    // be named "density".
    if (fields.size() == 2 && fields[0] == "density")
      sheet.density = toNumber(fields[1], line.where);
    else if (fields.size() == 2 && fields[0] == "alias")
      sheet.aliases.push_back(fields[1]);
    else
      addFamily(line, sheet.density, sheet.pictures);
  }
}

/// Each folder of manifests is one sheet.
void readSheets(const fs::path& root, bool isFont, std::vector<Sheet>& sheets) {
  std::map<std::string, Sheet> byFolder;
  // Manifests in the same folder share one entry, so their pictures and aliases add up.
  for (const fs::path& file : filesBelow(root, ".txt"))
    readManifest(file, byFolder[file.parent_path().lexically_relative(root)]);
  for (auto& [folder, sheet] : byFolder) {
    sheet.path = "Image/" + folder;
    sheet.isFont = isFont;
    // A texture has one density: the last one read in the folder, also for pictures listed before
    // it.
    for (Picture& picture : sheet.pictures) picture.density = sheet.density;
    sheets.push_back(std::move(sheet));
  }
}

void claimNames(const std::vector<Picture>& pictures, std::map<std::string, std::string>& claimed) {
  for (const Picture& picture : pictures)
    if (const auto [first, isNew] = claimed.emplace(picture.name, picture.where); !isNew)
      fail(picture.where, fmt::format("the name {} is already used at {}", picture.name, first->second));
}

}  // namespace

Catalogue readCatalogue(const fs::path& art) {
  Catalogue catalogue;
  readSheets(art / "sheets", false, catalogue.sheets);
  readSheets(art / "fonts", true, catalogue.sheets);
  for (const fs::path& file : filesBelow(art / "loose", ".txt")) {
    // A new Sheet for each file, so that its density does not carry over to the next.
    Sheet list;
    readManifest(file, list);
    catalogue.loose.insert(catalogue.loose.end(), list.pictures.begin(), list.pictures.end());
  }

  std::map<std::string, std::string> frames, files;
  for (const Sheet& sheet : catalogue.sheets) {
    std::map<std::string, std::string> characters;
    // Frame names must differ across all sprite sheets, but characters only within their own font,
    // as two fonts may both have a "1".
    claimNames(sheet.pictures, sheet.isFont ? characters : frames);
  }
  claimNames(catalogue.loose, files);
  return catalogue;
}

}  // namespace landlord::bake
