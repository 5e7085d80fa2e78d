/*
 * Gathers a frame's pictures, fills and glyphs as textured quads, grouped into batches by texture
 * and clip, and draws them with one shader. `begin` sets the scale and clip and drops the old
 * batches, the drawing calls add quads, and `end` flattens them into a vertex list. `submit` or
 * `submitIfChanged` then sends that list to GL, the latter only if it differs from the last one
 * drawn. Positions are pixels with y up, and colours are premultiplied throughout.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <utility>

#include "engine/Log.h"

namespace landlord {
namespace {

constexpr const char* kVertexShader = R"(
  uniform mat4 projection;
  attribute vec2 position;
  attribute vec2 texel;
  attribute vec4 color;
  varying vec2 at;
  varying vec4 tint;
  void main() {
    gl_Position = projection * vec4(position, 0.0, 1.0);
    at = texel;
    tint = color;
  })";

constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 at;
  varying vec4 tint;
  void main() { gl_FragColor = texture2D(picture, at) * tint; })";

enum Attribute : GLuint { kPosition, kTexel, kColor };

// Two triangles that share the diagonal from corner 0 to corner 2; `addQuad` lists the corners in
// turn around the quad.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};
/// Of the surface outside the canvas.
constexpr Color kClearColor = kBlack;

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks the shader here; it lives on as long as it is attached to the program.
  glDeleteShader(shader);
}

void describe(Attribute attribute, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Bytes are normalised, so a colour of 255 reaches the shader as 1. The offset counts from the
  // start of the bound buffer, so the buffer has to be bound first.
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride,
                        reinterpret_cast<void*>(offset));
}

/// Halves round the same way whatever the arithmetic's error, so both edges of a quad move together.
float snap(float pixels) {
  return std::floor(pixels + 0.51f);
}

// Edges that have crossed give a width or height of 0, so rectangles that do not meet intersect in
// an empty one.
Rect fromEdges(float left, float bottom, float right, float top) {
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Only `b` is snapped: `a` is the surface or an earlier clip and is already on whole pixels. Clips
// snap the way upright quads do, so their edges agree.
Rect intersection(Rect a, Rect b) {
  return fromEdges(std::max(a.x, snap(b.x)), std::max(a.y, snap(b.y)), std::min(a.right(), snap(b.right())),
                   std::min(a.top(), snap(b.top())));
}

Rect around(Rect a, Rect b) {
  return fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                   std::max(a.top(), b.top()));
}

// Alpha scales the colours as well as itself: a channel of 200 at alpha 0.5 becomes 100, and the
// alpha byte 128.
std::array<uint8_t, 4> premultiplied(Tint tint) {
  const auto faded = [&](int channel) {
    return static_cast<uint8_t>(std::lrint(static_cast<float>(channel) * tint.alpha));
  };
  return {faded(tint.color.r), faded(tint.color.g), faded(tint.color.b), faded(kOpaque)};
}

}  // namespace

void Renderer::begin(Size surface, Rect canvas, float scale) {
  // Comes first, because the atlas creates its texture in `beginFrame` and needs a working context
  // for it.
  if (_program == 0) setUpContext();
  _glyphs.beginFrame();
  _textures.beginFrame(scale);
  _surface = surface;
  _toPixels = {{scale, 0}, {0, scale}, {canvas.x, canvas.y}};
  _clip = intersection({0, 0, surface.width, surface.height}, canvas);
  // The batches themselves stay, so `batchFor` can reuse them along with the memory of their
  // quads.
  _batchCount = 0;
}

void Renderer::setUpContext() {
  _program = glCreateProgram();
  attachShader(_program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(_program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect at linking, so they are bound before it; `describe` relies on these
  // numbers.
  glBindAttribLocation(_program, kPosition, "position");
  glBindAttribLocation(_program, kTexel, "texel");
  glBindAttribLocation(_program, kColor, "color");
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (!linked) Log::error("Renderer: the shaders do not link");
  _projection = glGetUniformLocation(_program, "projection");
  glGenBuffers(1, &_buffer);
}

void Renderer::forgetContext() {
  // Zero makes the next `begin` build the program and the vertex buffer anew. Nothing is deleted,
  // since the names belonged to the lost context.
  _program = 0;
  _glyphs.forgetContext();
  _textures.forgetContext();
}

// Can only shrink the clip, which `begin` sets back to the canvas.
void Renderer::narrowClip(Rect windowPoints) {
  _clip = intersection(_clip, _toPixels.apply(windowPoints));
}

void Renderer::picture(const Transform& toWorld, Rect place, const SpriteFrame& frame, Tint tint) {
  addQuad(toWorld, place, frame, tint, true);
}

void Renderer::addQuad(const Transform& toWorld, Rect place, const SpriteFrame& frame, Tint tint,
                       bool mayNeedFilter) {
  if (!frame.texture) return;
  const Transform toPixels = _toPixels * toWorld;
  const Rect bounds = toPixels.apply(place);
  // Quads that are empty or wholly outside the clip are dropped before they can open a batch or
  // cause an upload.
  if (bounds.width <= 0 || bounds.height <= 0 || !bounds.overlaps(_clip)) return;

  const Size whole = frame.texture->pixels;
  const Rect part = frame.pixels;
  const auto color = premultiplied(tint);
  // Upright quads land on whole pixels: they stay crisp, and neighbours meet without a seam.
  const bool upright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
  // Texture rows run from the top while `up` runs from the bottom, hence `1 - up`. For a part at y
  // 10, 20 high, in a picture of 100, the bottom corners get 0.3 and the top ones 0.1.
  const auto corner = [&](float across, float up) {
    const Point at = toPixels.apply(Point{place.x + place.width * across, place.y + place.height * up});
    return Vertex{
        upright ? Point{snap(at.x), snap(at.y)} : at,
        {(part.x + part.width * across) / whole.width, (part.y + part.height * (1 - up)) / whole.height},
        color};
  };
  Batch& batch = batchFor(frame.texture, bounds);
  batch.faded |= tint.alpha < 1;
  const Quad& quad = batch.quads.emplace_back(Quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
  // Measured after snapping. A part of 64 by 64 that is halved on the GPU and covers 32 by 32
  // pixels matches one to one and needs no filter. One quad that does need it turns filtering on
  // for its whole batch.
  const Point diagonal = quad[2].position - quad[0].position;
  batch.scaled |= mayNeedFilter && (!upright || Size{std::abs(diagonal.x), std::abs(diagonal.y)} !=
                                                    _textures.sizeOnGpu(frame));
}

/// Filtering the white spot, however it is stretched, gives white.
void Renderer::fill(const Transform& toWorld, Rect place, Tint tint) {
  addQuad(toWorld, place, _glyphs.white(), tint, false);
}

void Renderer::glyph(const Transform& toWorld, Point pen, Font& font, char32_t code, float size,
                     float magnify, Tint tint) {
  // Glyphs are rasterised for the pixels they will cover. With scale 1.5 and `magnify` 2 there are
  // 3 pixels to a point, so size 10 is rasterised at 30 and a bitmap 24 wide is placed as 8
  // points. If `toWorld` enlarges by the same 2, that is 8 * 2 * 1.5 = 24 pixels again, one to
  // one.
  const float pixelsPerPoint = _toPixels.yAxis.y * magnify;
  const GlyphAtlas::Glyph found = _glyphs.find(font, code, size * pixelsPerPoint);
  const Point corner = pen + found.offset * (1 / pixelsPerPoint);
  const Rect part = found.frame.pixels;
  picture(toWorld, {corner.x, corner.y, part.width / pixelsPerPoint, part.height / pixelsPerPoint},
          found.frame, tint);
}

// Looks back for a batch with the same texture and clip, to save draw calls without changing what
// covers what. A quad may join an earlier batch only if it overlaps none of the later ones: after
// batches A and B, a quad for A's texture joins A if it misses B's bounds, and otherwise opens a
// third batch over B.
Renderer::Batch& Renderer::batchFor(Texture* texture, Rect bounds) {
  for (size_t i = _batchCount; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.texture == texture && batch.clip == _clip) {
      batch.bounds = around(batch.bounds, bounds);
      return batch;
    }
    if (batch.bounds.overlaps(bounds)) break;
  }
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_batchCount++];
  batch.texture = texture;
  batch.clip = _clip;
  batch.bounds = bounds;
  // A reused batch still carries the last frame's flags and quads.
  batch.scaled = batch.faded = false;
  batch.quads.clear();
  return batch;
}

// Writes six vertices for each quad, in batch order. `drawBatches` counts through them in that
// same order, so no quads may be added between this and submitting.
void Renderer::end() {
  _frame.surface = _surface;
  _frame.clearColor = kClearColor;
  _frame.textureGeneration = GpuTextures::generation();
  _frame.batches.clear();
  _frame.vertices.clear();
  for (const Batch& batch : batches()) {
    _frame.batches.push_back({batch.texture, batch.clip, batch.quads.size(), batch.scaled, batch.faded});
    for (const Quad& quad : batch.quads)
      for (const int corner : kTriangleCorners) _frame.vertices.push_back(quad[corner]);
  }
}

void Renderer::submit() {
  glViewport(0, 0, static_cast<GLsizei>(_surface.width), static_cast<GLsizei>(_surface.height));
  // The scissor limits clearing too, and the last batch drawn left it on.
  glDisable(GL_SCISSOR_TEST);
  const auto channel = [](uint8_t value) { return static_cast<float>(value) / kOpaque; };
  glClearColor(channel(kClearColor.r), channel(kClearColor.g), channel(kClearColor.b), 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawBatches();
  // Pictures are uploaded as they are first drawn: what was drawn holds their pixels.
  _drawn = _frame;
  // `end` took its number before `bind` uploaded anything. If it noted 7 and drawing made two
  // uploads, the number is now 9, which the next `end` will find if nothing else changes.
  _drawn.textureGeneration = GpuTextures::generation();
  finishFrame();
  // Set after `finishFrame`, which therefore skips loading ahead on the first call.
  _hasDrawn = true;
}

bool Renderer::submitIfChanged() {
  if (!_hasDrawn || _frame != _drawn) {
    submit();
    return true;
  }
  // Nothing is bound in such a frame, so the pictures on show are marked by hand; otherwise
  // `releaseUnused` could free them.
  for (const Batch& batch : batches()) _textures.keep(*batch.texture);
  finishFrame();
  return false;
}

void Renderer::finishFrame() {
  // Runs once for each new scene, after drawing or keeping has marked what the scene uses.
  if (std::exchange(_sceneIsNew, false)) _textures.releaseUnused();
  // Nothing competes with the very first frame.
  if (_hasDrawn) _textures.loadAhead();
}

void Renderer::drawBatches() {
  glUseProgram(_program);
  // Maps pixels, with 0, 0 at the bottom left, to GL's clip space.
  const glm::mat4 projection = glm::ortho(0.0f, _surface.width, 0.0f, _surface.height);
  glUniformMatrix4fv(_projection, 1, GL_FALSE, &projection[0][0]);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, _frame.vertices.size() * sizeof(Vertex), _frame.vertices.data(),
               GL_STREAM_DRAW);
  describe(kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  describe(kTexel, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
  describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  // The source is added as it is, because both texture and tint are already multiplied by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  GLint first = 0;
  // `bind` must come before the choice of blending, since an upload is what sets `opaque`. A batch
  // of 10 quads draws 60 vertices and moves `first` on by as many.
  for (const Batch& batch : batches()) {
    // Filtering and blending are most of what a pixel costs, so each is off where it would change nothing.
    _textures.bind(*batch.texture, batch.scaled);
    (batch.texture->opaque && !batch.faded ? glDisable : glEnable)(GL_BLEND);
    glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
    const auto count = static_cast<GLsizei>(batch.quads.size() * kTriangleCorners.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
}

}  // namespace landlord
