/*
 * Fills a drop-down list from the remembered accounts and handles its touches. The list registers
 * for touches itself and passes them on to the menu of rows by hand. The rows are built anew at
 * each opening and after each deletion, so that the slot numbers in the delete buttons match the
 * stored list.
 */
#include "account/login/LayerUserList.h"

#include <utility>

#include "core/Canvas.h"
#include "engine/scene/Label.h"
#include "ui/Style.h"
#include "ui/controls/FrameImageMenuItem.h"
#include "ui/pictures/ThreePic.h"

namespace landlord {
namespace {

constexpr Point kListAt{660, 516};
constexpr Size kListSize{280, 360};
constexpr Point kFirstRowAt{642, 377};
// Puts the button at 642 + 135 = 777, inside the list's right edge at 660 + 140 = 800.
constexpr Point kDeleteFromRow{135, 0};
constexpr float kRowStep = 54;
constexpr int kFontSize = 13;

// One lower than the modal priority, so that the list hears a touch before the dialog under it.
constexpr int kTouchPriority = kModalTouchPriority - 1;
constexpr int kDepthRows = 1;

Rect listArea() {
  const Point corner = aboutCentre(kListAt) - kListSize.centre();
  return {corner.x, corner.y, kListSize.width, kListSize.height};
}

}  // namespace

Ref<LayerUserList> LayerUserList::create(OnSelect onSelect) {
  return make<LayerUserList>(std::move(onSelect));
}

LayerUserList::LayerUserList(OnSelect onSelect)
    : _onSelect(std::move(onSelect)), rowMenu(addChild(Menu::create(), kDepthRows)), touchArea(listArea()) {
  addChild(ThreePic::create("mm_bgultp.png", "mm_bgulmd.png", "mm_bgulbt.png", kListSize.height,
                            aboutCentre(kListAt)));
  setVisible(false);
}

void LayerUserList::showUserList() {
  reset();
  registerTouches(kTouchPriority, true);
  setVisible(true);
}

void LayerUserList::closeUserList() {
  unregisterTouches();
  setVisible(false);
}

bool LayerUserList::ccTouchBegan(const Touch& touch) {
  if (!touchArea.contains(touch.location)) closeUserList();
  rowMenuTouched = rowMenu->ccTouchBegan(touch);
  // True also for a touch outside, so the touch that closes the list does not reach the dialog as
  // well.
  return true;
}

void LayerUserList::ccTouchMoved(const Touch& touch) {
  if (rowMenuTouched) rowMenu->ccTouchMoved(touch);
}

void LayerUserList::ccTouchEnded(const Touch& touch) {
  // The flag is cleared before the call, since the end of a touch can run a row's callback, which
  // closes or rebuilds the list.
  if (std::exchange(rowMenuTouched, false)) rowMenu->ccTouchEnded(touch);
}

void LayerUserList::ccTouchCancelled(const Touch& touch) {
  if (std::exchange(rowMenuTouched, false)) rowMenu->ccTouchCancelled(touch);
}

void LayerUserList::reset() {
  rowMenu->removeAllChildren();
  int slot = 0;
  Point at = aboutCentre(kFirstRowAt);
  for (const UserXMLInfo& account : UserXML::getUserXML()->getUserList()) {
    // Captures a copy of the account, so the row does not depend on the stored list staying as it
    // is.
    const auto choose = [this, account] { menuSelectCallback(account); };
    Node* row =
        rowMenu->addChild(FrameImageMenuItem::itemFromNormalImageFrame("mm_bgulmdm.png", "", choose), at);
    row->addChild(Label::create(account.dbid, kTextFont, CommonFunction::GetValueByDev(kFontSize)),
                  row->contentSize().centre());
    rowMenu->addChild(FrameImageMenuItem::itemFromNormalImageFrame(
                          "mm_btndel0.png", "mm_btndel1.png", [this, slot] { menuDeleteCallback(slot); }),
                      at + kDeleteFromRow);
    // Window points have y up, so the next row is lower by subtraction.
    at.y -= kRowStep;
    ++slot;
  }
}

void LayerUserList::menuSelectCallback(const UserXMLInfo& account) {
  // The account is the row's own copy. It stays valid through both calls because closing only
  // hides the rows.
  _onSelect(account);
  closeUserList();
}

void LayerUserList::menuDeleteCallback(int slot) {
  UserXML::getUserXML()->deleteAtIndex(slot);
  // Deleting slot 0 of three turns the old slots 1 and 2 into 0 and 1, so the old buttons would
  // delete the wrong accounts.
  reset();
}

}  // namespace landlord
