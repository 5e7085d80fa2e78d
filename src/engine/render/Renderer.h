// Collects a frame's quads and draws them with OpenGL ES 2, in as few calls as their order allows: a quad
// joins an earlier batch of its texture when nothing drawn since lies under it. A frame that would hand GL
// the same as the last one drawn, with no texture changed since, need not be drawn again. Buffers are kept
// from frame to frame, so a still frame allocates nothing.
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

    friend bool operator==(const Vertex&, const Vertex&) = default;
  };

  /// `canvas` is where the window's points lie on the surface, `scale` the pixels for each point.
  void begin(Size surface, Rect canvas, float scale);
  void end();
  /// Hands the ended frame to GL.
  void submit();
  /// The same, unless the ended frame would show exactly what the last one handed to GL showed: then
  /// nothing is drawn. True when it was drawn.
  bool submitIfChanged();
  int drawCalls() const { return static_cast<int>(_batchCount); }
  /// The ended frame's triangles, in drawing order.
  std::span<const Vertex> vertices() const { return _frame.vertices; }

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

  /// Of a batch, what decides its pixels beside its vertices and its texture's pixels.
  struct BatchState {
    const Texture* texture = nullptr;
    Rect clip;
    size_t quads = 0;
    bool scaled = false;
    bool faded = false;

    friend bool operator==(const BatchState&, const BatchState&) = default;
  };

  /// All that a frame hands to GL. Two that are equal give the same pixels.
  struct Submission {
    Size surface;
    Color clearColor;
    uint64_t textureGeneration = 0;
    std::vector<BatchState> batches;
    std::vector<Vertex> vertices;

    friend bool operator==(const Submission&, const Submission&) = default;
  };

  void setUpContext();
  void addQuad(const Transform& toWorld, Rect place, const SpriteFrame& frame, Tint tint, bool mayNeedFilter);
  Batch& batchFor(Texture* texture, Rect bounds);
  std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
  void drawBatches();
  /// What every frame does after drawing or instead of it.
  void finishFrame();

  Size _surface;
  Transform _toPixels;
  Rect _clip;  ///< In pixels.
  std::vector<Batch> _batches;
  size_t _batchCount = 0;
  Submission _frame;  ///< Of the ended frame.
  Submission _drawn;  ///< Of the last frame drawn, and only after one was.
  GlyphAtlas _glyphs;
  GpuTextures _textures;
  unsigned _program = 0;
  unsigned _buffer = 0;
  int _projection = 0;
  bool _sceneIsNew = false;
  bool _hasDrawn = false;
};

}  // namespace landlord
