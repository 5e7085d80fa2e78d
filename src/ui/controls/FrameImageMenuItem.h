// The usual button: a menu item from frame names.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

class FrameImageMenuItem : public MenuItem {
 public:
  /// An empty name gives no such look.
  static Ref<FrameImageMenuItem> itemFromNormalImageFrame(std::string_view normal, std::string_view selected,
                                                          Callback callback);
  static Ref<FrameImageMenuItem> itemFromNormalImageFrame(std::string_view normal, std::string_view selected,
                                                          std::string_view disabled, Callback callback);
  FrameImageMenuItem(std::string_view normal, std::string_view selected, std::string_view disabled,
                     Callback callback);

  /// Gives the item its three looks anew.
  void initFromNormalImage(std::string_view normal, std::string_view selected,
                           std::string_view disabled = {});
};

}  // namespace landlord
