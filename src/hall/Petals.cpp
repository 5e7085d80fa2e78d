#include "hall/Petals.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

constexpr int kCount = 14;
/// A petal starts and ends this far outside the window.
constexpr double kMargin = 30;
// In points and seconds; the nearest petal is twice as large and as fast as the furthest.
constexpr double kFallSpeed = 52, kWindSpeed = 34, kSway = 22, kSpinDegrees = 50;

/// Spreads 0, 1, 2 ... evenly between 0 and 1, in a different order for each irrational step.
double scatter(int index, double step) {
  return std::fmod((index + 1) * step, 1.0);
}

/// Leaves the window on one side and comes back on the other.
float wrap(double travelled, float side) {
  return static_cast<float>(std::fmod(travelled, side + 2 * kMargin) - kMargin);
}

}  // namespace

Ref<Petals> Petals::create() {
  return make<Petals>();
}

Petals::Petals() {
  for (int i = 0; i < kCount; ++i) addChild(Sprite::create("mm_petal.png"));
  Petals::update(0);
  scheduleUpdate();
}

void Petals::update(float seconds) {
  _age += seconds;
  const Size window = winSize();
  for (int i = 0; i < kCount; ++i) {
    const double nearness = 0.5 + scatter(i, std::sqrt(3)) / 2;
    const double time = _age * nearness;
    const double swing = std::sin(2 * time + i);
    const double across = scatter(i, std::sqrt(2)) * window.width + time * kWindSpeed + kSway * (1 + swing);
    const double down = scatter(i, std::sqrt(7)) * window.height + time * kFallSpeed;
    Node& petal = *children()[i];
    petal.setPosition(wrap(across, window.width), window.height - wrap(down, window.height));
    petal.setRotation(static_cast<float>(std::fmod((time + i) * kSpinDegrees, 360)));
    petal.setScale(static_cast<float>(nearness), static_cast<float>(nearness * (0.75 + swing / 4)));
  }
}

}  // namespace landlord
