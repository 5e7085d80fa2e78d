// Pictures, sprite sheets and their frames. All are kept until the process ends, so pointers stay good.
// Loading needs no GL context: the pixels are the business of "engine/render/GpuTextures.h".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace landlord {

struct Texture {
  std::string file;  ///< Empty for a texture whose pixels the renderer makes itself.
  Size pixels;
  float density = 1;     ///< Pixels for each design point.
  bool expected = true;  ///< Loaded, for the first time or again, and not drawn since.

  // Its state on the GPU.
  unsigned glName = 0;
  bool halved = false;
  bool opaque = false;
  uint64_t lastDrawn = 0;  ///< The number of that frame.
};

/// A part of a texture.
struct SpriteFrame {
  Texture* texture = nullptr;
  Rect pixels;  ///< Counted from the texture's top-left corner.

  /// In design points.
  Size size() const;
  /// Without the given design points on each side.
  SpriteFrame inset(float left, float right, float top, float bottom) const;
};

namespace TextureCache {

/// A PNG or JPEG by packaged name or absolute path. None, and noted as missing, when it is unreadable.
Texture* load(const std::string& file);
bool contains(const std::string& file);
/// By file.
std::map<std::string, Texture>& all();

}  // namespace TextureCache

namespace SpriteFrameCache {

/// Adds a plist sheet's frames under their names, which are global. Loading it again is harmless.
bool loadSheet(const std::string& plist);
/// None, and noted as missing, when no loaded sheet has the frame.
const SpriteFrame* find(std::string_view name);
/// Asks without noting anything.
bool contains(std::string_view name);

}  // namespace SpriteFrameCache
}  // namespace landlord
