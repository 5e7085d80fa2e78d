// The modal dialog: a stretchable frame in the middle of the window that swallows every touch while shown.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace landlord {

class LayerDlgBase : public Dialog {
 public:
  static Ref<LayerDlgBase> layerWithWidthHeight(float width, float height, std::string_view title = {},
                                                bool sideDecorations = false, Callback onCancel = {});
  /// `title` is a frame name, or empty for none.
  LayerDlgBase(float width, float height, std::string_view title = {}, bool sideDecorations = false,
               Callback onCancel = {});

  /// Removes every child, builds a new frame with an empty menu, and hides.
  void reset(float width, float height, std::string_view title = {}, bool sideDecorations = false);

  void show(const std::string& text = {}, int seconds = kNoAutoHide,
            int priority = kModalTouchPriority) override;
  void hide() override;

  /// In the frame's top-right corner; hidden until a subclass shows it. It calls `menuCancelCallback`.
  MenuItem* closeButton() const { return button(kTagClose); }
  /// The frame, in window points.
  Rect frameRect() const { return _frameRect; }

 protected:
  /// Keeps the cancel callback and builds the frame.
  void initWithWidthHeight(float width, float height, std::string_view title, bool sideDecorations,
                           Callback onCancel);

 private:
  static constexpr int kTagClose = -2;

  Rect _frameRect;
};

}  // namespace landlord
