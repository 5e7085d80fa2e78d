/*
 * Shows the player's own record on a page of the user panel and lets the nickname be changed. A
 * table pairs each figure's getter with its place, and the labels made from it are refilled by
 * index. The player is looked up at each reading, so a refresh shows what the record holds at that
 * moment. Saving combines this page's nickname with the head chosen on the panel.
 */
#include "account/panel/LayerMyInfo.h"

#include <functional>

#include "account/panel/UserInfo.h"
#include "core/CommonFunction.h"
#include "core/NetUser.h"
#include "engine/scene/Sprite.h"
#include "net/NetManager.h"
#include "ui/controls/BoundedTextField.h"

namespace landlord {
namespace {

constexpr Color kGradeColor{174, 75, 96}, kFigureColor{14, 36, 69};

constexpr Board::Picture kPictures[] = {
    {"ui_txtmember.png", {377, 217}}, {"ui_txtnickname.png", {352, 282}}, {"ui_txtsex.png", {645, 282}},
    {"ui_txt_pos.png", {363, 367}},   {"ui_txtprv.png", {539, 367}},      {"ui_txtcity.png", {671, 367}},
    {"ui_txtprank.png", {388, 414}},  {"ui_txtsetc.png", {365, 472}},     {"ui_txtwinr.png", {635, 472}},
    {"ui_txtwin.png", {352, 509}},    {"ui_txtlose.png", {635, 509}},     {"ui_txtdltl.png", {505, 315}},
};
constexpr Point kSeparator{605, 440}, kGrade{529, 218}, kNickname{496, 279}, kSex{714, 280},
    kMember{714, 220}, kSave{747, 591};
constexpr float kGradeBoxScaleX = 0.8f;
constexpr int kMaxNickname = 16;

struct Figure {
  // Holds a pointer to a getter of NetUser and is called with the player, so a new figure needs
  // only one more row in the table.
  std::function<std::string(const NetUser&)> read;
  Point place;
  float width;
  Color color = kFigureColor;
};
const Figure kFigures[] = {
    {&NetUser::getMemberStr, kGrade, 146, kGradeColor},
    {&NetUser::getProvinceStr, {467, 367}, 110},
    {&NetUser::getCityStr, {607, 367}, 100},
    {&NetUser::getAllRankStr, {573, 414}, 200},
    {&NetUser::getSetCountStr, {507, 470}, 170},
    {&NetUser::getWinRateStr, {760, 470}, 170},
    {&NetUser::getWinStr, {507, 511}, 170},
    {&NetUser::getLostStr, {760, 511}, 170},
};

NetUser& me() {
  return *NetUser::getMyNetUser();
}

}  // namespace

Ref<LayerMyInfo> LayerMyInfo::create(UserInfo& panel) {
  return make<LayerMyInfo>(panel);
}

LayerMyInfo::LayerMyInfo(UserInfo& panel)
    : _panel(panel),
      // On a window narrower than the canvas the captions on either side close in; at its own width the
      // nickname's box would meet them.
      _nickname(addField(kNickname, kMaxNickname, false, fitScale())),
      _sex(Board::addPicture(*this, {{}, kSex}, kDepthContent)) {
  addSeparator(kSeparator);
  for (const Board::Picture& picture : kPictures) Board::addPicture(*this, picture, kDepthContent);
  Board::addPicture(*this, {"ui_bgedit.png", kGrade}, kDepthContent)->setScaleX(kGradeBoxScaleX);
  for (const Figure& figure : kFigures)
    _figures.push_back(Board::addLine(*this, figure.place, figure.width, figure.color, kDepthContent));
  Board::addButton(*menu(), {"ui_btnmember0.png", kMember}, "ui_btnmember1.png",
                   [this] { menuMemberCallback(); });
  Board::addButton(*menu(), {"ui_btnsave0.png", kSave}, "ui_btnsave1.png", [this] { menuSaveCallback(); });
  reset();
}

void LayerMyInfo::Show() {
  PanelPage::Show();
  // A nickname that was typed but not saved is replaced by the stored one each time the page
  // opens.
  reset();
}

void LayerMyInfo::reset() {
  RefreshMyInfo();
  _nickname->setString(me().getNickName());
  // Odd head indexes are male: 3 % 2 is 1 and shows the boy, 4 % 2 is 0 and shows the girl. An
  // index of 0 or below shows the girl too, as the remainder of a negative number is never 1 in
  // C++.
  const bool isMan = CommonFunction::getPhoneHeadIndex(me().getFaceID()) % 2 == 1;
  _sex->setFrame(isMan ? "ui_btnboy0.png" : "ui_btngirl0.png");
}

// Leaves the nickname and the sex alone, so it can run while a name is being typed.
void LayerMyInfo::RefreshMyInfo() {
  for (size_t index = 0; index < _figures.size(); ++index)
    _figures[index]->setString(kFigures[index].read(me()));
}

void LayerMyInfo::menuSaveCallback() {
  _nickname->detachWithIME();
  NetManager::getNetManager()->changeUserInfo(CommonFunction::GetNetIcoIdByIco(_panel.headIndex()),
                                              _nickname->getString());
  // Must follow the request, because it overwrites the field that the request reads. The field
  // then shows the name the record holds, which need not be the one just typed.
  reset();
}

void LayerMyInfo::menuMemberCallback() {
  // Does nothing on a panel that was given no way to open the shop.
  if (_panel.openShop) _panel.menuRechargeCallback();
}

}  // namespace landlord
