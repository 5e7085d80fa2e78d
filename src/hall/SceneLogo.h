// The first screen: shows the channel's logo while the shared sheets load, then gives way to the hall.
#pragma once

#include "engine/scene/Layer.h"
#include "net/ScreenEvents.h"

namespace landlord {

class SceneLogo : public Layer, public ScreenEvents {
 public:
  static Ref<Scene> scene();
  /// Also starts the network ticker, and reads the remembered account and the launch data.
  SceneLogo();

  void update(float seconds) override;
  /// Ends the program on a system that the host calls unfit.
  void keyBackClicked() override;
};

}  // namespace landlord
