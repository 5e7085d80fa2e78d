// Pictures, sprite sheets and their frames. All are kept until the process ends, so pointers stay good.
// Loading needs no GL context: pixels go to the GPU when the renderer first has use or time for them.
#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace landlord {

struct Texture {
  std::string file;  ///< Empty for a texture whose pixels the renderer makes itself.
  Size pixels;
  float density = 1;  ///< Pixels for each design point.
  unsigned glName = 0;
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

// These serve the renderer.
/// Binds the texture, first giving it a GL name if it has none.
void bindNew(Texture& texture);
/// Decodes the file into a new GL texture.
void upload(Texture& texture);
/// A loaded texture that is not on the GPU yet, if any.
Texture* nextToUpload();
void forgetUploads();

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
