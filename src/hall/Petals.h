// Blossom petals that drift across a screen's background.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

/// Fills the window when placed at the origin. It draws no random numbers, so it changes no seeded run.
class Petals : public Node {
 public:
  static Ref<Petals> create();
  Petals();

  void update(float seconds) override;

 private:
  double _age = 0;
};

}  // namespace landlord
