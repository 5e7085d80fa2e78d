// Screens are laid out on a design canvas of 1280 x 720 points whose origin is at the top left. These turn
// its figures into the window's, which is 720 high, as wide as the screen's shape asks, and has y up.
#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/scene/Node.h"

namespace landlord {

class Sprite;

inline constexpr Size kDesignSize{1280, 720};

/// The window point of a design point.
Point ptp(float x, float y);
inline Point ptp(Point design) {
  return ptp(design.x, design.y);
}

/// The window offset of a design offset; `dy` counts downward.
Point ptrp(float dx, float dy);
inline Point ptrp(Point design) {
  return ptrp(design.x, design.y);
}

/// As `ptp`, but y counts upward from the bottom.
Point rptrp(float x, float y);
inline Point rptrp(Point design) {
  return rptrp(design.x, design.y);
}

/// As `ptp`, but at the design's own distance from the centre: for a form that keeps its shape on every
/// window.
Point aboutCentre(Point design);

/// The point at these fractions of the window, from the bottom left.
Point changePoint(float fx, float fy);

/// A design width, height or size in the window.
float changeDX(float x);
float changeDy(float y);
Size sts(float width, float height);

/// The scale at which a group of pictures keeps its share of a window narrower than the canvas; else 1.
float fitScale();

namespace CommonFunction {

/// The font size for a design font size.
constexpr int GetValueByDev(int size) {
  return 2 * size;
}

/// A sprite of a frame with so many points cut off each side.
Ref<Sprite> spriteWithSpriteTrimFrame(std::string_view frameName, float left, float right, float top,
                                      float bottom);

}  // namespace CommonFunction
}  // namespace landlord
