/*
 * Parses a font description line by line into a table of glyphs and keeps the result under the
 * file's name. A `page` line has to come before the `char` lines that draw on it, since they need
 * its texture and density; until then they are skipped.
 */
#include "engine/render/BitmapFont.h"

#include <filesystem>
#include <sstream>

#include "engine/Assets.h"

namespace landlord {
namespace {

/// The value of `key=value` in a line, without quotes.
std::string field(const std::string& line, const std::string& key) {
  // The space keeps `x` from matching the end of a longer key. In `char id=65`, ` id=` is found at
  // 4, so the value begins at 4 + 2 + 2 = 8.
  size_t begin = line.find(' ' + key + '=');
  if (begin == std::string::npos) return {};
  begin += key.size() + 2;
  const bool quoted = line[begin] == '"';
  begin += quoted;
  return line.substr(begin, line.find(quoted ? '"' : ' ', begin) - begin);
}

BitmapFont read(const std::string& file) {
  BitmapFont font;
  Texture* page = nullptr;
  std::istringstream lines(Assets::read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&line](const char* key) { return std::strtof(field(line, key).c_str(), nullptr); };
    if (line.starts_with("common ")) font.lineHeight = number("lineHeight");
    if (line.starts_with("page "))
      page = TextureCache::load(std::filesystem::path(file).replace_filename(field(line, "file")));
    if (line.starts_with("char ") && page) {
      font.glyphs[static_cast<int>(number("id"))] = {
          .frame = {page, {number("x"), number("y"), number("width"), number("height")}},
          .offset = Point{number("xoffset"), number("yoffset")} * (1 / page->density),
          .advance = number("xadvance") / page->density};
    }
  }
  // Left to the end, because the density is known only once a page is loaded.
  if (page) font.lineHeight /= page->density;
  return font;
}

}  // namespace

const BitmapFont& BitmapFont::load(const std::string& file) {
  // Map entries stay where they are as others are added, so the references handed out remain good.
  // A failed read is kept too and not tried again.
  static std::map<std::string, BitmapFont> fonts;
  const auto [entry, added] = fonts.try_emplace(file);
  if (added) entry->second = read(file);
  return entry->second;
}

const BitmapFont::Glyph* BitmapFont::find(char code) const {
  const auto found = glyphs.find(code);
  return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace landlord
