// What the login and the registration dialog share: the frame, the input fields and the check message.
// Places are design points of the canvas; on a window narrower than the canvas the form keeps its design
// size about the centre, as its frame does.
#pragma once

#include <vector>

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class BoundedTextField;

class AccountDialog : public LayerDlgBase {
 public:
  /// Where the hall keeps both dialogs.
  static constexpr int kDepthInHall = 5;

  void Show() { show(); }
  /// Also puts the keyboard away.
  void hide() override;

 protected:
  static constexpr int kPasswordCharacters = 15;

  struct Field {
    std::string_view caption;  ///< A frame name.
    Point captionAt;
    Point at;
    std::string_view placeholder;
    int maxCharacters;
    bool masked = false;
    /// The box is drawn wider than its picture, for what lies on it or runs across it.
    bool widened = false;
  };

  /// The window point of a design point of the form.
  static Point place(Point design);
  /// The window offset of a design offset within the form, y down.
  static Point offset(Point design);
  /// The window size of a design size within the form.
  static Size size(Size design);

  /// `awaitAnswer` covers the hall while a request is under way.
  AccountDialog(std::string_view title, Callback awaitAnswer);

  struct Input {
    BoundedTextField* field;
    /// The field's background.
    Sprite* box;
  };

  /// A tap on the field's box brings up its keyboard, unless a button that was added earlier lies there.
  Input addField(const Field& field);
  /// A button without a picture, centred at a window point.
  void addTouchArea(Point windowAt, Size windowSize, Callback onTap);
  void addHint(std::string_view text, Point at);

  /// The message is centred at `windowAt`.
  void refuse(std::string_view reason, Point windowAt);
  /// Closes the dialog and waits for the hall server.
  void onRequestSent();

 private:
  Callback _awaitAnswer;
  Label* messageLabel;
  std::vector<BoundedTextField*> _fields;
};

}  // namespace landlord
