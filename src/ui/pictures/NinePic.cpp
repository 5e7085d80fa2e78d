/*
 * Lays nine trimmed sprites out as a 3 by 3 grid around a centre. The constructor adds the pieces
 * and `setPos` does the rest: it takes the border sizes from the first and last corner, splits
 * both directions with `divide`, then stretches and places each piece. The panel's size is fixed
 * at construction, so moving it repeats the same layout.
 */
#include "ui/pictures/NinePic.h"

#include <algorithm>

#include "core/Canvas.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr size_t kSide = 3;

/// One direction of the panel: how long each of its three bands is, and where its middle lies.
struct Bands {
  std::array<float, kSide> lengths;
  std::array<float, kSide> centres;
};

// Centres count from the middle of the whole. For 100 with ends of 20 and 30 the middle is 50 and
// the centres are -40, -5 and 35. A total of 40 leaves no middle, and the ends alone make 50.
Bands divide(float total, float first, float last) {
  const float middle = std::max(total - first - last, 0.0f);
  const float half = (first + middle + last) / 2;
  return {{first, middle, last}, {first / 2 - half, (first - last) / 2, half - last / 2}};
}

}  // namespace

Ref<NinePic> NinePic::create(const std::string& name, float width, float height, Point centre) {
  return make<NinePic>(name, width, height, centre);
}

NinePic::NinePic(const std::string& name, float width, float height, Point centre) : _panel{width, height} {
  for (size_t index = 0; Sprite * &piece : _pieces) {
    // Every side that meets another piece loses a point, so that filtering shows no seam.
    const size_t column = index % kSide, row = index / kSide;
    piece = addChild(CommonFunction::spriteWithSpriteTrimFrame(numberedFrame(name, static_cast<int>(index++)),
                                                               column > 0, column<kSide - 1, row> 0,
                                                               row < kSide - 1));
  }
  setPos(centre);
}

void NinePic::setPos(Point centre) {
  const Size topLeft = _pieces.front()->contentSize();
  const Size bottomRight = _pieces.back()->contentSize();
  const Bands columns = divide(_panel.width, topLeft.width, bottomRight.width);
  const Bands rows = divide(_panel.height, topLeft.height, bottomRight.height);
  for (size_t index = 0; index < _pieces.size(); ++index) {
    const size_t column = index % kSide, row = index / kSide;
    _pieces[index]->stretchTo({columns.lengths[column], rows.lengths[row]});
    // Rows run downwards but y grows upwards, hence the minus.
    _pieces[index]->setPosition(centre + Point{columns.centres[column], -rows.centres[row]});
  }
}

}  // namespace landlord
