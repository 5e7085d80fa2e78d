// Keeps on the GPU the pictures that the running scene needs, no larger than the surface can show them.
// Pictures that were loaded ahead are decoded on another thread, so that no frame waits for them.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace landlord {

class GpuTextures {
 public:
  GpuTextures();

  /// `scale` is the surface's pixels for each point.
  void beginFrame(float scale);
  /// The pixels that a part of a picture has on the GPU.
  Size sizeOnGpu(const SpriteFrame& frame) const;
  /// Binds a texture for drawing, first decoding and uploading it if need be.
  void bind(Texture& texture, bool filtered);
  /// Counts the texture as drawn in this frame, which showed it without drawing it again.
  void keep(Texture& texture) const { texture.lastDrawn = _frame; }
  /// Takes one step towards having every expected picture on the GPU.
  void loadAhead();
  /// Frees the pictures that are neither expected nor drawn in this frame. They come back when they are used.
  void releaseUnused();
  void forgetContext();
  /// Returns when no thread is decoding any more.
  void stopLoadingAhead();

  /// Binds the texture, first giving it a GL name if it has none.
  static void bindNew(Texture& texture);
  /// Moves on whenever the pixels of some texture may have changed: at every upload and with a new context.
  /// Two frames with the same triangles look the same only while it stands still.
  static uint64_t generation();
  static void notePixelsChanged();

 private:
  struct Decoded {
    std::shared_ptr<SDL_Surface> surface;  ///< None when the file cannot be read.
    bool halved = false;
    bool opaque = false;
  };

  static Decoded decode(const std::string& path, bool halve);
  static void upload(Texture& texture, const Decoded& decoded);
  bool wantsHalved(const Texture& texture) const;
  bool isUploaded(const Texture& texture) const;
  void uploadAhead();

  float _scale = 1;
  uint64_t _frame = 0;
  Texture* _ahead = nullptr;
  std::future<Decoded> _decoding;  ///< Of `_ahead`.
};

}  // namespace landlord
