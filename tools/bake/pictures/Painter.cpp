/*
 * Turns a composed SVG document into pixels, and bitmaps into a contact sheet. paint() first has
 * setText() replace labels by outlines and emoji by embedded images, both laid out by Pango;
 * librsvg then draws the result on a Canvas. Cairo's premultiplied pixels become the straight
 * alpha of a Bitmap, and drawBitmap() converts them back for the contact sheet.
 */
#include "bake/pictures/Painter.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace landlord::bake {
namespace {
using tinyxml2::XMLElement;

// With the release function in the type, a unique_ptr can own a C object without storing a
// function pointer. The release is not called for null.
template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// A Cairo image and its drawing context.
class Canvas {
 public:
  Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
  /// For paths only. Cairo drops the glyphs that lie far outside a bounded surface.
  static Canvas unbounded() { return Canvas(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)); }

  cairo_surface_t* surface() const { return _surface.get(); }
  cairo_t* context() const { return _context.get(); }
  std::span<std::uint32_t> pixels() const {
    // Cairo may still hold back drawing, so it is flushed before the memory is read. Rows follow
    // each other without padding, as an ARGB32 pixel fills Cairo's 4-byte row alignment. For image
    // surfaces only, not for unbounded().
    cairo_surface_flush(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(cairo_image_surface_get_width(surface())) *
                cairo_image_surface_get_height(surface())};
  }

 private:
  explicit Canvas(cairo_surface_t* surface) : _surface(surface), _context(cairo_create(surface)) {}

  Owned<cairo_surface_t, cairo_surface_destroy> _surface;
  Owned<cairo_t, cairo_destroy> _context;
};

// Pango font descriptions. The comma ends the family name, so that none of its words is read as a
// style.
const std::map<std::string, std::string> kFonts = {
    {"sans", "Noto Sans CJK SC, Bold"}, {"plain", "Noto Sans CJK SC,"},       {"display", "Smiley Sans,"},
    {"title", "LXGW WenKai, Bold"},     {"serif", "Noto Serif CJK SC, Bold"},
};

Owned<PangoLayout> layOut(const Canvas& canvas, const std::string& text, const std::string& font,
                          double size) {
  Owned<PangoLayout> layout(pango_cairo_create_layout(canvas.context()));
  const Owned<PangoFontDescription, pango_font_description_free> face(
      pango_font_description_from_string(font.c_str()));
  // An absolute size is in Cairo units and not in points, so the screen resolution does not change
  // it.
  pango_font_description_set_absolute_size(face.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), face.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

std::string take(XMLElement& element, const char* name, const char* otherwise) {
  // Copied first, because deleting the attribute frees its text. Deleting keeps our own attributes
  // out of the SVG that librsvg gets.
  std::string value = element.Attribute(name) ? element.Attribute(name) : otherwise;
  element.DeleteAttribute(name);
  return value;
}

std::string takeText(XMLElement& element) {
  std::string text = element.GetText() ? element.GetText() : "";
  element.DeleteChildren();
  return text;
}

std::string pathData(cairo_t* context) {
  // Cairo returns a path in the coordinates of the current matrix; the identity gives those of the
  // label's parent element.
  cairo_identity_matrix(context);
  const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(context));
  std::string data;
  // A length counts the header and its points: 2 for a move or a line, 4 for a curve, 1 for a
  // close. The letters are in the order of Cairo's path types.
  for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
    data += "MLCZ"[path->data[at].header.type];
    for (int point = at + 1; point < at + path->data[at].header.length; ++point)
      data += fmt::format("{:.2f} {:.2f} ", path->data[point].point.x, path->data[point].point.y);
  }
  return data;
}

/// Makes a <label> the <path> of its text's outline.
void setLabel(XMLElement& label, const std::string& where) {
  constexpr double kEm = 200;  // Laid out this large and scaled down, so that hinting has no say.
  // Ems above the baseline: the middle of digits and of Chinese characters.
  constexpr double kMidline = 0.37;
  constexpr double kLineStep = 1.25;  // Ems.
  const auto number = [&](const char* name, const char* otherwise) {
    return toNumber(take(label, name, otherwise), where);
  };
  const double x = number("x", "0"), y = number("y", "0"), size = number("size", "24");
  // The default width is in effect no limit.
  const double room = number("max-width", "1e9"), spacing = number("spacing", "0");
  const std::string anchor = take(label, "anchor", "middle");
  const auto font = kFonts.find(take(label, "font", "sans"));
  if (font == kFonts.end()) fail(where, "the fonts are sans, plain, display, title and serif");

  std::string text = takeText(label);
  // A manifest writes a line break as a backslash and an n; here it becomes a real one.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  const auto lines = split(text, '\n');
  const Canvas canvas = Canvas::unbounded();
  // Each row has a layout of its own, so that it is shrunk and anchored by itself.
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const auto layout = layOut(canvas, lines[row], font->second, kEm);
    const Owned<PangoAttrList, pango_attr_list_unref> style(pango_attr_list_new());
    // Spacing is converted to the large layout: at size 20 a spacing of 2 is 2 / 20 * 200 = 20
    // there, and the scale of 0.1 turns it back into 2.
    pango_attr_list_insert(
        style.get(), pango_attr_letter_spacing_new(static_cast<int>(spacing / size * kEm * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), style.get());
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // At size 20 a row 1000 wide has the scale 0.1 and takes 100; with a max-width of 80 it
    // shrinks to 0.08. The 1 avoids a division by zero for an empty row.
    const double scale = std::min(size / kEm, room / std::max(width, 1));
    // In layout units, as it is scaled together with the text.
    const double left = anchor == "start" ? 0 : anchor == "end" ? -width : -width / 2.0;
    // Restoring brings back the matrix but keeps the path, so the rows add up to a single outline.
    cairo_save(canvas.context());
    // The rows are centred on y: three of them at size 20 lie at -25, 0 and 25.
    cairo_translate(canvas.context(), x, y + (row - (lines.size() - 1) / 2.0) * size * kLineStep);
    cairo_scale(canvas.context(), scale, scale);
    // A layout line is drawn from its baseline, which goes 74 layout units below y, so that the
    // middle of the characters falls on y.
    cairo_move_to(canvas.context(), left, kMidline * kEm);
    pango_cairo_layout_line_path(canvas.context(), pango_layout_get_line_readonly(layout.get(), 0));
    cairo_restore(canvas.context());
  }
  // The element is changed in place, so fill, stroke and its other remaining attributes now apply
  // to the outline.
  label.SetName("path");
  label.SetAttribute("d", pathData(canvas.context()).c_str());
  // The stroke goes under the fill, or a thick one would cover the letters.
  label.SetAttribute("paint-order", "stroke");
  label.SetAttribute("stroke-linejoin", "round");
}

/// Makes an <emoji> an <image>: librsvg itself would draw the colour font in black.
void setEmoji(XMLElement& emoji, const std::string& where) {
  constexpr int kSide = 272;  // Twice the font's own bitmaps,
  constexpr int kEm = 218;    // which are made for half this size.
  const Canvas canvas(kSide, kSide);
  const auto layout = layOut(canvas, takeText(emoji), "Noto Color Emoji,", kEm);
  PangoRectangle ink;
  // The ink is what is really painted, and it may start away from the layout's origin. With ink.x
  // = 10 and a width of 250, left is 11 - 10 = 1, and the ink covers 11 to 261 of 272.
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // On whole pixels, which keeps the font's bitmap sharp.
  const int left = (kSide - ink.width) / 2 - ink.x, top = (kSide - ink.height) / 2 - ink.y;
  cairo_move_to(canvas.context(), left, top);
  pango_cairo_show_layout(canvas.context(), layout.get());

  std::vector<unsigned char> png;
  // Cairo delivers the PNG in pieces to a C callback. That cannot capture anything, so the vector
  // comes in through the pointer.
  const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
    auto& all = *static_cast<std::vector<unsigned char>*>(target);
    all.insert(all.end(), bytes, bytes + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(canvas.surface(), append, &png);
  const Owned<char, g_free> encoded(g_base64_encode(png.data(), png.size()));
  const double size = toNumber(take(emoji, "size", "56"), where);
  emoji.SetName("image");
  // x and y name the centre: at x = 100 and size 56 the image starts at 72. The size is that of
  // the whole square, including the clear border around the ink.
  for (const char* axis : {"x", "y"})
    emoji.SetAttribute(axis, toNumber(take(emoji, axis, "0"), where) - size / 2);
  for (const char* side : {"width", "height"}) emoji.SetAttribute(side, size);
  emoji.SetAttribute("href", fmt::format("data:image/png;base64,{}", encoded.get()).c_str());
}

void setText(XMLElement& element, const std::string& where) {
  if (element.Name() == std::string_view("label")) setLabel(element, where);
  if (element.Name() == std::string_view("emoji")) setEmoji(element, where);
  // Both replacements happen in place and remove the text inside, so the walk over siblings goes
  // on undisturbed.
  for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    setText(*child, where);
}

Bitmap::Pixel straighten(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  // Avoids dividing by zero; bleed() later gives such pixels a colour where they touch a visible
  // one.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Rounded to the nearest value: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The limit
    // catches a channel larger than its alpha.
    return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::uint32_t premultiply(Bitmap::Pixel pixel) {
  const std::uint32_t alpha = pixel.a;
  // Rounding down keeps each channel no larger than alpha, as Cairo's format demands: 128 at alpha
  // 128 becomes 64.
  return alpha << 24 | (pixel.r * alpha / 255) << 16 | (pixel.g * alpha / 255) << 8 | pixel.b * alpha / 255;
}

void drawBitmap(cairo_t* context, const Bitmap& bitmap, double x, double y, double scale) {
  const Canvas source(bitmap.width, bitmap.height);
  std::ranges::transform(bitmap.pixels, source.pixels().begin(), premultiply);
  // Cairo has to be told that its pixels were changed directly, as it may hold an older copy.
  cairo_surface_mark_dirty(source.surface());
  // Restoring also brings back the source colour; the white captions of the contact sheet depend
  // on it.
  cairo_save(context);
  cairo_translate(context, x, y);
  cairo_scale(context, scale, scale);
  cairo_set_source_surface(context, source.surface(), 0, 0);
  cairo_paint(context);
  cairo_restore(context);
}

}  // namespace

Bitmap paint(const std::string& document, const Picture& picture) {
  tinyxml2::XMLDocument tree;
  if (tree.Parse(document.c_str()) != tinyxml2::XML_SUCCESS) fail(picture.where, tree.ErrorStr());
  setText(*tree.RootElement(), picture.where);
  tinyxml2::XMLPrinter svg(nullptr, true);
  tree.Print(&svg);

  // Rounded up, so that a fraction of a pixel does not cut off the edge.
  Bitmap bitmap(static_cast<int>(std::ceil(picture.width * picture.density)),
                static_cast<int>(std::ceil(picture.height * picture.density)));
  const Canvas canvas(bitmap.width, bitmap.height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.CStr()), svg.CStrSize() - 1, &error));
  // Rendering is tried only if loading gave a handle, so `error` is filled at most once.
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
    fail(picture.where, error ? error->message : "cannot be drawn");
  std::ranges::transform(canvas.pixels(), bitmap.pixels.begin(), straighten);
  // Comes after the conversion, because it works on straight alpha.
  bitmap.bleed();
  return bitmap;
}

void writeContactSheet(const std::vector<Picture>& pictures, const std::vector<Bitmap>& bitmaps, double zoom,
                       const fs::path& file) {
  constexpr double kGap = 10, kCaption = 18, kCaptionSize = 12, kLetterWidth = 7, kLeastWidth = 1600;
  constexpr double kFelt[] = {0.08, 0.36, 0.31};
  double width = kLeastWidth;
  // A picture wider than the usual sheet widens it, with a gap on both sides.
  for (const Picture& picture : pictures) width = std::max(width, picture.width * zoom + 2 * kGap);
  std::vector<std::pair<double, double>> corners;
  double x = kGap, y = kGap, bottom = kGap;
  for (const Picture& picture : pictures) {
    // A cell fits the picture or its caption, whichever is wider; the caption is estimated at 7
    // per byte of the name.
    const double cell = std::ceil(std::max(picture.width * zoom, picture.name.size() * kLetterWidth));
    // At x = 1400 a cell of 200 needs 1610 with its gap, so on a sheet of 1600 it starts a new
    // row. `bottom` is the lowest edge so far, so the row clears the tallest picture above it.
    if (x + cell + kGap > width) x = kGap, y = bottom;
    corners.emplace_back(x, y);
    x += cell + kGap;
    bottom = std::max(bottom, std::ceil(y + kCaption + picture.height * zoom + kGap));
  }

  // The places are worked out first, because the surface needs its final height when it is
  // created.
  const Canvas canvas(static_cast<int>(width), static_cast<int>(bottom));
  cairo_set_source_rgb(canvas.context(), kFelt[0], kFelt[1], kFelt[2]);
  cairo_paint(canvas.context());
  cairo_set_source_rgb(canvas.context(), 1, 1, 1);
  for (std::size_t at = 0; at < pictures.size(); ++at) {
    const auto [left, top] = corners[at];
    cairo_move_to(canvas.context(), left, top);
    pango_cairo_show_layout(canvas.context(),
                            layOut(canvas, pictures[at].name, kFonts.at("plain"), kCaptionSize).get());
    // A bitmap has `density` pixels per design point, so at density 2 and zoom 1 it is drawn at
    // half size, which matches the cell worked out above.
    drawBitmap(canvas.context(), bitmaps[at], left, top + kCaption, zoom / pictures[at].density);
  }
  if (cairo_surface_write_to_png(canvas.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    fail(file.string(), "cannot be written");
}

}  // namespace landlord::bake
