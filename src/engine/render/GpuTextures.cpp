/*
 * Decodes picture files, premultiplies and perhaps halves them, and uploads them when they are
 * drawn or ahead of that. One picture at most is decoded ahead: `_ahead` names it and `_decoding`
 * holds its result, and both are set and used up together. The worker thread touches only the
 * surface, while GL calls stay on the caller's thread. A frame runs from `beginFrame` through
 * `bind` or `keep` to `releaseUnused`, which frees by comparing frame numbers.
 */
#include "engine/render/GpuTextures.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <span>
#include <utility>

#include "engine/Assets.h"

namespace landlord {
namespace {

using Pixel = std::array<uint8_t, 4>;
constexpr size_t kAlpha = 3;

/// The rows of a 32-bit surface follow each other without a gap.
std::span<Pixel> pixelsOf(const SDL_Surface& surface) {
  return {static_cast<Pixel*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

/// Multiplies the colours by alpha, so that filtering leaves no fringes. True when all of it is opaque.
bool premultiply(std::span<Pixel> pixels) {
  bool opaque = true;
  for (Pixel& pixel : pixels) {
    const int alpha = pixel[kAlpha];
    if (alpha == kOpaque) continue;
    opaque = false;
    for (size_t channel = 0; channel < kAlpha; ++channel)
      pixel[channel] = (pixel[channel] * alpha + kOpaque / 2) / kOpaque;
  }
  return opaque;
}

/// Leaves the averages of each two by two pixels at the start of the same memory.
void halveInPlace(const SDL_Surface& surface) {
  // Writing never overtakes reading, since the output moves one pixel for every two read across
  // and one row for every two down. The rows end up `w / 2` long without a gap, as `upload`
  // expects.
  Pixel* out = pixelsOf(surface).data();
  const Pixel* const pixels = out;
  for (int y = 0; y + 1 < surface.h; y += 2) {
    const Pixel* upper = pixels + static_cast<size_t>(y) * surface.w;
    const Pixel* lower = upper + surface.w;
    for (int x = 0; x + 1 < surface.w; x += 2) {
      Pixel average;
      for (size_t c = 0; c < average.size(); ++c)
        average[c] = (upper[x][c] + upper[x + 1][c] + lower[x][c] + lower[x + 1][c] + 2) / 4;
      *out++ = average;
    }
  }
}

uint64_t pixelGeneration = 0;

void setFilter(GLint filter) {
  for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, direction, filter);
}

}  // namespace

GpuTextures::GpuTextures() {
  // Otherwise the first picture of each kind does it, which two threads must not do at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void GpuTextures::beginFrame(float scale) {
  _scale = scale;
  ++_frame;
}

/// Half the pixels are enough where each still covers at most one of the surface. That takes a quarter of the
/// memory, and pictures that are drawn small do not flicker from skipped pixels.
bool GpuTextures::wantsHalved(const Texture& texture) const {
  const auto isEven = [](float length) { return static_cast<int>(length) % 2 == 0; };
  return !texture.file.empty() && texture.density >= 2 * _scale && isEven(texture.pixels.width) &&
         isEven(texture.pixels.height);
}

// A change of scale can flip `wantsHalved`. The picture then counts as not uploaded and is decoded
// again at the other size.
bool GpuTextures::isUploaded(const Texture& texture) const {
  return texture.glName != 0 && texture.halved == wantsHalved(texture);
}

Size GpuTextures::sizeOnGpu(const SpriteFrame& frame) const {
  const float shrink = wantsHalved(*frame.texture) ? 2 : 1;
  return {frame.pixels.width / shrink, frame.pixels.height / shrink};
}

void GpuTextures::bind(Texture& texture, bool filtered) {
  // If this picture is being decoded ahead, waits for that result instead of decoding it a second
  // time. The check below still follows, because the scale may have changed since the decoding
  // began.
  if (_ahead == &texture) uploadAhead();
  if (!isUploaded(texture)) upload(texture, decode(Assets::path(texture.file), wantsHalved(texture)));
  glBindTexture(GL_TEXTURE_2D, texture.glName);
  setFilter(filtered ? GL_LINEAR : GL_NEAREST);
  // From here on only being drawn or kept protects the picture from `releaseUnused`.
  texture.expected = false;
  texture.lastDrawn = _frame;
}

void GpuTextures::loadAhead() {
  if (_ahead) {
    // Only asks whether the thread is done, without waiting, so a slow picture costs the frame
    // nothing.
    if (_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    uploadAhead();
  }
  for (auto& [file, texture] : TextureCache::all()) {
    if (!texture.expected || isUploaded(texture)) continue;
    _ahead = &texture;
    // The path and the choice to halve are worked out here, before the thread starts; `decode` is
    // static and reads no member.
    _decoding = std::async(std::launch::async, decode, Assets::path(file), wantsHalved(texture));
    return;
  }
}

void GpuTextures::uploadAhead() {
  // `get` waits if the thread is still busy. Clearing `_ahead` leaves room for the next picture.
  upload(*std::exchange(_ahead, nullptr), _decoding.get());
}

void GpuTextures::stopLoadingAhead() {
  // The result is dropped, but the picture stays expected, so a later `loadAhead` starts on it
  // again.
  if (std::exchange(_ahead, nullptr)) _decoding.get();
}

// Has to run after the frame's pictures are bound or kept, or it would free those in use. Only the
// GL texture goes; the cache entry stays, so pointers to it remain good.
void GpuTextures::releaseUnused() {
  for (auto& [file, texture] : TextureCache::all()) {
    if (texture.expected || texture.lastDrawn == _frame) continue;
    glDeleteTextures(1, &texture.glName);
    texture.glName = 0;
  }
}

void GpuTextures::forgetContext() {
  notePixelsChanged();
  // The old names are dropped without deleting, as they went with the context. Pictures that had
  // one become expected, so `loadAhead` brings them back.
  for (auto& [file, texture] : TextureCache::all())
    if (std::exchange(texture.glName, 0) != 0) texture.expected = true;
}

void GpuTextures::bindNew(Texture& texture) {
  if (texture.glName == 0) glGenTextures(1, &texture.glName);
  glBindTexture(GL_TEXTURE_2D, texture.glName);
  // OpenGL ES 2 samples textures whose sides are not powers of two only when they are clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTextures::Decoded GpuTextures::decode(const std::string& path, bool halve) {
  std::shared_ptr<SDL_Surface> surface(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  // `halved` is filled in even on failure, so that `isUploaded` accepts the placeholder and the
  // file is not tried again each frame.
  if (!surface) return {.halved = halve};
  // Colours must be premultiplied before they are averaged, or those of transparent pixels would
  // bleed into their neighbours. Averaging opaque pixels leaves them opaque, so `opaque` holds for
  // the halved picture too.
  const bool opaque = premultiply(pixelsOf(*surface));
  if (halve) halveInPlace(*surface);
  return {surface, halve, opaque};
}

uint64_t GpuTextures::generation() {
  return pixelGeneration;
}

void GpuTextures::notePixelsChanged() {
  ++pixelGeneration;
}

void GpuTextures::upload(Texture& texture, const Decoded& decoded) {
  bindNew(texture);
  notePixelsChanged();
  texture.halved = decoded.halved;
  texture.opaque = decoded.opaque;
  if (const SDL_Surface* surface = decoded.surface.get()) {
    const int shrink = decoded.halved ? 2 : 1;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w / shrink, surface->h / shrink, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, surface->pixels);
    return;
  }
  Assets::noteMissing(texture.file);
  // One clear pixel stands in for the picture, so it can be drawn like any other and shows
  // nothing.
  constexpr Pixel kClear{};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kClear.data());
}

}  // namespace landlord
