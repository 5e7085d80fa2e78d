/*
 * Makes a button from frame names: both factories end in the constructor, which gives the callback
 * to `MenuItem` and the three names to `setFrames` by way of `initFromNormalImage`.
 */
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {

Ref<FrameImageMenuItem> FrameImageMenuItem::itemFromNormalImageFrame(std::string_view normal,
                                                                     std::string_view selected,
                                                                     Callback callback) {
  // The empty third name stands for no disabled look.
  return itemFromNormalImageFrame(normal, selected, {}, std::move(callback));
}

Ref<FrameImageMenuItem> FrameImageMenuItem::itemFromNormalImageFrame(std::string_view normal,
                                                                     std::string_view selected,
                                                                     std::string_view disabled,
                                                                     Callback callback) {
  return make<FrameImageMenuItem>(normal, selected, disabled, std::move(callback));
}

FrameImageMenuItem::FrameImageMenuItem(std::string_view normal, std::string_view selected,
                                       std::string_view disabled, Callback callback)
    : MenuItem(std::move(callback)) {
  initFromNormalImage(normal, selected, disabled);
}

// All three names are handed over on each call. Leaving out `disabled` therefore passes an empty
// name; it does not ask for the earlier disabled look to be kept.
void FrameImageMenuItem::initFromNormalImage(std::string_view normal, std::string_view selected,
                                             std::string_view disabled) {
  setFrames(normal, selected, disabled);
}

}  // namespace landlord
