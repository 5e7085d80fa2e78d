// The full-screen dialog, driven by the remote: a frame picture with a title. It takes no touches
// itself; its buttons do.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace landlord {

class LayerDlgBaseCS : public Dialog {
 public:
  static Ref<LayerDlgBaseCS> layerWithWidthHeight(std::string_view title, bool sideDecorations = false,
                                                  Callback onCancel = {});
  /// `title` is a frame name, or empty for none. Loads "Image/Exchange/Exchange.plist".
  explicit LayerDlgBaseCS(std::string_view title, bool sideDecorations = false, Callback onCancel = {},
                          bool background = false);

  /// Removes every child, builds the frame with an empty menu, and hides.
  void reset(std::string_view title, bool sideDecorations = false, bool background = false);
  /// An empty name keeps the title.
  void ChangeTitle(std::string_view title);

  /// The frame, in window points.
  Rect frameRect() const { return _frameRect; }

  void hide() override;

 protected:
  /// Keeps the cancel callback and builds the frame.
  void initWithWidthHeight(std::string_view title, bool sideDecorations, Callback onCancel, bool background);

 private:
  Rect _frameRect;
};

}  // namespace landlord
