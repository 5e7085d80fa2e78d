/*
 * Supplies the building blocks of the panel's pages and the steps of opening and closing one. The
 * Board helpers take design points and convert them through at(), so callers pass unconverted
 * places. A page starts hidden and without touches; Show and Close then switch visibility and
 * touch registration together.
 */
#include "account/panel/PanelPage.h"

#include "engine/scene/Sprite.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

/// In font sizes: room for one line and no more, also when the text is drawn at half its size.
constexpr float kLineHeight = 1.1f;

}  // namespace

void Board::loadSheet() {
  SpriteFrameCache::loadSheet("Image/userinfo/userinfo.plist");
}

Sprite* Board::addPicture(Node& parent, const Picture& picture, int depth) {
  return parent.addChild(Sprite::create(picture.frame), at(picture.place), depth);
}

Label* Board::addLine(Node& parent, Point place, float width, Color color, int depth, float fontSize) {
  auto line =
      Label::create("", kTextFont, fontSize, {width, fontSize * kLineHeight}, Align::Centre, VAlign::Centre);
  line->setColor(color);
  return parent.addChild(std::move(line), at(place), depth);
}

MenuItem* Board::addButton(Menu& menu, const Picture& normal, std::string_view pressed, Callback callback) {
  return menu.addChild(
      FrameImageMenuItem::itemFromNormalImageFrame(normal.frame, pressed, std::move(callback)),
      at(normal.place));
}

PanelPage::PanelPage() {
  addMenu(kDepthMenu);
  setVisible(false);
}

void PanelPage::Show() {
  // The page does not swallow the touch, so the panel, which comes next in priority, still gets
  // it.
  registerTouches(Board::kPageTouchPriority, false);
  setVisible(true);
}

void PanelPage::Close() {
  setVisible(false);
  unregisterTouches();
  // Without this the keyboard would stay up for a field that can no longer be seen.
  closeKeyboardIn(*this);
}

void PanelPage::addSeparator(Point place) {
  Board::addPicture(*this, {"ui_spliter.png", place}, kDepthContent)->setScaleX(fitScale());
}

BoundedTextField* PanelPage::addField(Point place, int maxCharacters, bool password, float widthScale) {
  // The box has no pressed picture and no callback of its own. It is scaled before addFieldOver
  // gets it, so the field is laid over the box at its final width.
  MenuItem* box = Board::addButton(*menu(), {kBoxFrame, place}, {}, {});
  box->setScaleX(widthScale);
  return addFieldOver(*box, *this, kDepthMenu, maxCharacters, password);
}

}  // namespace landlord
