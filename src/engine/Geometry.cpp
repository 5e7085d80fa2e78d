/*
 * Maps rectangles forward and points backward through an affine transform.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace landlord {

Rect Transform::apply(const Rect& rect) const {
  const Point corner = apply(Point{rect.x, rect.y});
  const Point across = xAxis * rect.width;
  const Point up = yAxis * rect.height;
  // The extremes of the four mapped corners, relative to the first. A quarter turn of a 4 x 2
  // rectangle has across (0, 4) and up (-2, 0), so the box is 2 wide and 4 high.
  const auto [left, right] = std::minmax({0.0f, across.x, up.x, across.x + up.x});
  const auto [bottom, top] = std::minmax({0.0f, across.y, up.y, across.y + up.y});
  return {corner.x + left, corner.y + bottom, right - left, top - bottom};
}

Point Transform::unapply(Point p) const {
  // The determinant: negative for a mirrored map, zero when the axes are parallel or one has no
  // length.
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  constexpr float kFarAway = std::numeric_limits<float>::lowest();
  if (area == 0) return {kFarAway, kFarAway};
  const Point offset = p - origin;
  return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace landlord
