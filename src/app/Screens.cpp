#include "app/Screens.h"

#include "core/Navigation.h"

namespace landlord {

void registerScreens() {
  // One line for each screen: Navigation::registerScreen(UI_Logo, SceneLogo::scene);
}

}  // namespace landlord
