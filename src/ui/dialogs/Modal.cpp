/*
 * Searches a screen's direct children and keeps the last visible match, not the first, because
 * later children lie in front.
 */
#include "ui/dialogs/Modal.h"

#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/WaitLayer.h"

namespace landlord {

Node* topModal(const Node& screen) {
  Node* top = nullptr;
  for (const Ref<Node>& child : screen.children()) {
    Node* node = child.get();
    if (node->isVisible() && (dynamic_cast<Dialog*>(node) || dynamic_cast<WaitLayer*>(node))) top = node;
  }
  return top;
}

}  // namespace landlord
