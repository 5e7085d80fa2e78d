// Collects a frame's quads and draws them with OpenGL ES 2, in as few calls as their order allows: a quad
// joins an earlier batch of its texture when nothing drawn since lies under it. Buffers are kept from
// frame to frame, so a still frame allocates nothing.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/GpuTextures.h"

namespace landlord {

class Font;

struct Tint {
  Color color;
  float alpha = 1;
};

class Renderer {
 public:
  struct Vertex {
    Point position;  ///< In pixels.
    Point texel;
    std::array<uint8_t, 4> color;
  };

  /// `canvas` is where the window's points lie on the surface, `scale` the pixels for each point.
  void begin(Size surface, Rect canvas, float scale);
  void end();
  /// Hands the ended frame to GL.
  void submit();
  int drawCalls() const { return static_cast<int>(_batchCount); }
  /// The ended frame's triangles, in drawing order.
  std::span<const Vertex> vertices() const { return _vertices; }

  // `place` and `pen` are in the space that `toWorld` maps to window points.

  /// A negative width or height mirrors the picture.
  void picture(const Transform& toWorld, Rect place, const SpriteFrame& frame, Tint tint);
  void fill(const Transform& toWorld, Rect place, Tint tint);
  /// `magnify` is about how much `toWorld` enlarges; the glyph is rasterised for that.
  void glyph(const Transform& toWorld, Point pen, Font& font, char32_t code, float size, float magnify,
             Tint tint);

  /// The clip in force, to be given back to `restoreClip`.
  Rect clip() const { return _clip; }
  void narrowClip(Rect windowPoints);
  void restoreClip(Rect clip) { _clip = clip; }

  /// Every GL name is void: all is made again in the next frames.
  void forgetContext();
  /// After the next frame, frees the pictures that only earlier scenes needed.
  void sceneChanged() { _sceneIsNew = true; }
  void shutDown() { _textures.stopLoadingAhead(); }

 private:
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    Texture* texture = nullptr;
    Rect clip;
    Rect bounds;
    bool scaled = false;  ///< Some quad does not lie pixel for pixel on the surface.
    bool faded = false;   ///< Some quad is tinted with less than full alpha.
    std::vector<Quad> quads;
  };

  void setUpContext();
  Batch& batchFor(Texture* texture, Rect bounds);
  std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
  void drawBatches();

  Size _surface;
  Transform _toPixels;
  Rect _clip;  ///< In pixels.
  std::vector<Batch> _batches;
  size_t _batchCount = 0;
  std::vector<Vertex> _vertices;
  GlyphAtlas _glyphs;
  GpuTextures _textures;
  unsigned _program = 0;
  unsigned _buffer = 0;
  int _projection = 0;
  bool _sceneIsNew = false;
  bool _hasDrawn = false;
};

}  // namespace landlord
