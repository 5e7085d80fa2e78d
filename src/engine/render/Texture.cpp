/*
 * Learns the size of pictures from their file headers and cuts sprite sheets into named frames,
 * decoding no pixels. Loading a sheet parses its plist, loads the picture it names through the
 * texture cache and then stores one frame for each entry with a readable rectangle. Frames and
 * sheets hold plain pointers into the texture map. They stay good because a std::map does not move
 * its entries and nothing here erases one, so a caller that erased through `all()` would leave
 * them dangling.
 */
#include "engine/render/Texture.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace landlord {
namespace {

// A packaged picture 200 pixels wide thus measures 100 design points.
constexpr float kBakedDensity = 2;

// `frames` compares with std::less<> so that a string_view can be looked up without building a
// string.
struct Caches {
  std::map<std::string, Texture> textures;
  std::map<std::string, SpriteFrame, std::less<>> frames;
  std::map<std::string, Texture*> sheets;
};

// Allocated once and never deleted, so the pointers handed out outlast even the destruction of
// other statics at exit.
Caches& caches() {
  static auto* instance = new Caches;
  return *instance;
}

/// Packaged pictures have the baked density unless "densities.json" lists them; others have 1.
float densityOf(const std::string& file) {
  if (file.starts_with('/')) return 1;
  constexpr const char* kList = "densities.json";
  // Read once, on the first call for a packaged picture. A malformed list gives a discarded value
  // instead of an exception; that contains nothing, so the baked density applies.
  static const auto listed =
      nlohmann::json::parse(Assets::exists(kList) ? Assets::read(kList).value_or("") : "", nullptr, false);
  return listed.contains(file) && listed[file].is_number() ? listed[file].get<float>() : kBakedDensity;
}

// The bytes 0x01 0x2C give 300. Past the end of the file each byte reads as 0xFF, so the value
// alone does not show a failure; the stream's state does.
unsigned readBigEndian(std::istream& file, int bytes) {
  unsigned value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(file.get());
  return value;
}

/// A picture's size from its header, without decoding it.
std::optional<Size> probeSize(const std::string& path) {
  constexpr unsigned kPngMagic = 0x8950, kJpegMagic = 0xFFD8;
  constexpr unsigned kFirstFrameMarker = 0xFFC0, kLastFrameMarker = 0xFFC2;
  // The 8 bytes of signature, then the length and the type of the first chunk, 4 bytes each, come
  // before the width.
  constexpr int kPngSizeOffset = 16;
  std::ifstream file(path, std::ios::binary);
  const auto length = [&file](int bytes) { return static_cast<float>(readBigEndian(file, bytes)); };
  const unsigned magic = readBigEndian(file, 2);
  if (magic == kPngMagic && file.seekg(kPngSizeOffset)) {
    // Braces evaluate from left to right, so the width is read first, as PNG stores it.
    const Size size{length(4), length(4)};
    if (file) return size;
  }
  while (magic == kJpegMagic && file) {
    const unsigned marker = readBigEndian(file, 2);
    const unsigned segment = readBigEndian(file, 2);
    // The ignored byte is the sample precision, which stands before the height.
    if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker && file.ignore()) {
      const float height = length(2);
      return Size{length(2), height};
    }
    // A segment's length counts its own two bytes: 16 means 14 more to skip. The max keeps a
    // length of 0 or 1 from wrapping round.
    file.ignore(std::max(segment, 2u) - 2);
  }
  return std::nullopt;
}

/// The value that follows a key in a plist dictionary.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dictionary, std::string_view name) {
  // Taking null lets lookups be chained without a check at each level.
  if (!dictionary) return nullptr;
  for (const auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
    if (key->GetText() && key->GetText() == name) return key->NextSiblingElement();
  return nullptr;
}

const char* textOf(const tinyxml2::XMLElement* element) {
  return element && element->GetText() ? element->GetText() : "";
}

}  // namespace

Size SpriteFrame::size() const {
  return texture ? Size{pixels.width / texture->density, pixels.height / texture->density} : Size{};
}

// With a density of 2, insets of 10 left and 5 right move x by 20 pixels and take 30 off the
// width. Insets larger than the frame leave a size of 0.
SpriteFrame SpriteFrame::inset(float left, float right, float top, float bottom) const {
  if (!texture) return {};
  const float density = texture->density;
  return {texture,
          {pixels.x + left * density, pixels.y + top * density,
           std::max(0.0f, pixels.width - (left + right) * density),
           std::max(0.0f, pixels.height - (top + bottom) * density)}};
}

namespace TextureCache {

Texture* load(const std::string& file) {
  if (const auto known = all().find(file); known != all().end()) {
    known->second.expected = true;
    return &known->second;
  }
  const std::optional<Size> pixels = probeSize(Assets::path(file));
  if (!pixels || pixels->width == 0 || pixels->height == 0) {
    // A failure is not remembered, so the next call probes the file again.
    Assets::noteMissing(file);
    return nullptr;
  }
  return &(caches().textures[file] = {file, *pixels, densityOf(file)});
}

bool contains(const std::string& file) {
  return caches().textures.contains(file);
}

std::map<std::string, Texture>& all() {
  return caches().textures;
}

}  // namespace TextureCache

namespace SpriteFrameCache {

bool loadSheet(const std::string& plist) {
  if (const auto known = caches().sheets.find(plist); known != caches().sheets.end()) {
    // The plist is not parsed again; the picture is only marked as wanted once more.
    known->second->expected = true;
    return true;
  }
  tinyxml2::XMLDocument document;
  document.Parse(Assets::read(plist).value_or("").c_str());
  const auto* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
  const auto* frames = valueOf(root, "frames");
  const char* picture = textOf(valueOf(valueOf(root, "metadata"), "textureFileName"));
  Texture* texture =
      frames ? TextureCache::load(std::filesystem::path(plist).replace_filename(picture)) : nullptr;
  if (!texture) {
    Assets::noteMissing(plist);
    return false;
  }
  // Keys and values alternate as siblings, so the element after a frame's name is its dictionary.
  // An entry whose rectangle does not give four numbers is skipped, and a name already known gets
  // the new frame in place.
  for (const auto* name = frames->FirstChildElement("key"); name; name = name->NextSiblingElement("key")) {
    Rect rect;
    const char* place = textOf(valueOf(name->NextSiblingElement(), "frame"));
    if (std::sscanf(place, "{{%f,%f},{%f,%f}}", &rect.x, &rect.y, &rect.width, &rect.height) == 4)
      caches().frames[textOf(name)] = {texture, rect};
  }
  // Recorded only on success, so a sheet that failed can be loaded later.
  caches().sheets[plist] = texture;
  return true;
}

const SpriteFrame* find(std::string_view name) {
  const auto found = caches().frames.find(name);
  if (found != caches().frames.end()) return &found->second;
  Assets::noteMissing(name);
  return nullptr;
}

bool contains(std::string_view name) {
  return caches().frames.contains(name);
}

}  // namespace SpriteFrameCache
}  // namespace landlord
