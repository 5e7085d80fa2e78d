// Keys, touches and typed text: the host's way in, and who receives them. Game loop only.
#pragma once

#include <string_view>

#include "engine/Geometry.h"

namespace landlord {

/// The keys of the remote, with the codes by which a host passes them.
enum class Key { Back = 1, Menu, Enter, Left, Up, Right, Down };

struct Touch {
  Point location;  ///< In window points, y up.
  Point previous;  ///< Where the last event of this touch was.
  Point start;     ///< Where the touch began.

  /// `location` with y counted from the top.
  Point locationInView() const;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Lower priorities are offered a touch first.
constexpr int kMenuTouchPriority = -128;

class Layer;
class TextField;

namespace Input {

/// Hands the key to every running key-enabled layer in the order of enabling, until one consumes it.
void key(Key key);

/// One event of the single touch, in window points (see `Director::toWindow`).
void touch(TouchPhase phase, Point location);

/// Typed UTF-8 text and the delete key, for the attached field if there is one.
void insertText(std::string_view text);
void deleteBackward();

/// The field that takes typed text. The host shows its keyboard while there is one.
TextField* attachedField();

// The rest serves Layer and TextField.
void addKeyLayer(Layer& layer);
void removeKeyLayer(const Layer& layer);
void consumeKey();
void addTouchLayer(Layer& layer, int priority, bool swallows);
void removeTouchLayer(const Layer& layer);
/// Cancels the current touch for every other layer that claimed it.
void takeTouch(const Layer& layer);
void setAttachedField(TextField* field);

}  // namespace Input
}  // namespace landlord
