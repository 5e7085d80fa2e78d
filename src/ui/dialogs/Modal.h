// Lets a screen keep keys from what lies under a dialog or the wait overlay.
//
// Every key-enabled layer gets every key. A layer under the boxes ignores keys while `topModal` of its
// screen is there; the handler that answers a box calls `consumeKey`, because the box is gone by the time
// the later layers would ask.
#pragma once

namespace landlord {

class Node;

/// The frontmost visible dialog or wait overlay among the screen's children, if any. Compare it with a
/// box's `LazyChild::peek` to learn which one a key answers.
Node* topModal(const Node& screen);

}  // namespace landlord
