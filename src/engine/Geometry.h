// Points, sizes, rectangles and colours. Lengths are design points and y points up, unless stated.
#pragma once

#include <cstdint>

namespace landlord {

struct Point {
  float x = 0;
  float y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// Given by its bottom-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  /// The edges count as inside.
  constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.top() && other.y < top();
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr uint8_t kOpaque = 255;

/// Anchors, as fractions of a node's size.
constexpr Point kAnchorCentre{0.5f, 0.5f};
constexpr Point kAnchorLeft{0, 0.5f};
constexpr Point kAnchorRight{1, 0.5f};
constexpr Point kAnchorTopLeft{0, 1};
constexpr Point kAnchorBottomLeft{0, 0};

/// An affine map of the plane: where it sends the two axes and the origin.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point turn(Point p) const { return xAxis * p.x + yAxis * p.y; }
  constexpr Point apply(Point p) const { return turn(p) + origin; }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// The point that `apply` sends to `p`; one that is inside nothing when the map has no area.
  Point unapply(Point p) const;
  /// First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
  }
};

}  // namespace landlord
