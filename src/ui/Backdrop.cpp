/*
 * Builds one sprite from a file, fitted to the window size read during the call.
 */
#include "ui/Backdrop.h"

#include "engine/Director.h"

namespace landlord {

Ref<Sprite> makeBackdrop(const std::string& file) {
  auto backdrop = Sprite::createFromFile(file);
  backdrop->stretchTo(winSize());
  backdrop->setPosition(winSize().centre());
  return backdrop;
}

}  // namespace landlord
