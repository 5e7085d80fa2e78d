/*
 * Lays out the password form and two service buttons, and checks the form without passing it on.
 * All three buttons raise the panel's toast; only the modify button also looks at the fields and
 * writes what is wrong into the status line. Closing the page empties the fields, and as the panel
 * closes its pages on each change of tab, typed passwords last no longer than one visit.
 */
#include "account/panel/LayerSafeInfo.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "ui/controls/BoundedTextField.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr Board::Picture kPictures[] = {
    {"ui_txtoldpwd.png", {480, 217}},
    {"ui_txtnewpwd.png", {480, 266}},
    {"ui_txtagainpwd.png", {480, 312}},
    {"ui_txtstat.png", {493, 435}},
};
constexpr Point kSeparator{605, 386}, kCurrent{662, 217}, kNew{662, 266}, kConfirmation{662, 312},
    kStatus{669, 354};
constexpr Point kModify{846, 312}, kInstall{662, 481}, kBind{662, 564};

/// The least room between the confirmation's box and the button that runs the check.
constexpr float kModifyClearance = 6;
constexpr float kStatusWidth = 460;
constexpr Color kStatusColor{255, 0, 0};
constexpr int kMaxPassword = 15;

}  // namespace

Ref<LayerSafeInfo> LayerSafeInfo::create(TipItem& tip) {
  return make<LayerSafeInfo>(tip);
}

// The fields can be made in the initialiser list because the PanelPage constructor has already
// added the menu that takes their boxes.
LayerSafeInfo::LayerSafeInfo(TipItem& tip)
    : _tip(tip),
      _current(addField(kCurrent, kMaxPassword, true)),
      _new(addField(kNew, kMaxPassword, true)),
      _confirmation(addField(kConfirmation, kMaxPassword, true)),
      _status(Board::addLine(*this, kStatus, kStatusWidth, kStatusColor, kDepthContent)) {
  addSeparator(kSeparator);
  for (const Board::Picture& picture : kPictures) Board::addPicture(*this, picture, kDepthContent);
  MenuItem* modify = Board::addButton(*menu(), {"ui_btnmodify0.png", kModify}, "ui_btnmodify1.png",
                                      [this] { menuModifyCallback(); });
  keepClearOfTheBoxes(*modify);
  Board::addButton(*menu(), {"ui_btninst0.png", kInstall}, "ui_btninst1.png", [this] { menuInstCallback(); });
  Board::addButton(*menu(), {"ui_btnbind0.png", kBind}, "ui_btnbind1.png", [this] { menuBindCallback(); });
}

void LayerSafeInfo::keepClearOfTheBoxes(MenuItem& button) const {
  // The boxes keep their width as the window narrows, so there the button moves right of them. Each field
  // stands at its box's centre.
  const float boxWidth = Sprite::create(kBoxFrame)->contentSize().width;
  const float left = _confirmation->position().x + boxWidth / 2 + kModifyClearance;
  // Negative room means that the button is clear already, so it is never pulled left. With left at
  // 768, a button starting at 800 stays, and one starting at 750 moves right by 18.
  const float shift = std::max(left - button.boundingBox().x, 0.0f);
  button.setPosition(button.position() + Point{shift, 0});
}

void LayerSafeInfo::Close() {
  PanelPage::Close();
  for (BoundedTextField* field : {_current, _new, _confirmation}) field->setString("");
}

void LayerSafeInfo::announce() {
  _tip.show("近期开放，敬请期待");
}

void LayerSafeInfo::menuModifyCallback() {
  announce();
  // Emptiness is tested before equality, since two empty entries would count as typed alike.
  if (_current->getString().empty() || _new->getString().empty() || _confirmation->getString().empty())
    _status->setString("请填写密码！");
  else if (_new->getString() != _confirmation->getString())
    _status->setString("密码确认错误，请重新输入！");
}

}  // namespace landlord
