/*
 * Builds a tile from the back forwards: the glow, then the menu with its one button, which carries
 * the picture and the two figures. The tile takes the size of the button's background, and all
 * parts are placed from its centre. A tap runs through menuRoomItemCallback to the callback given
 * at creation, while focus only switches the glow.
 */
#include "hall/LayerOfRoomItem.h"

#include <algorithm>

#include "core/rooms/StationEx.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {
namespace {

// From the tile's centre, y up.
constexpr Point kPictureAt{-2, 61};
// Marks the left end of the figure, as does the next one, because addFigure anchors its labels at
// the left.
constexpr Point kBaseScoreAt{-49, -100};
constexpr Point kEntryBeansAt{20, -142};

constexpr std::string_view kBoldFont = "Arial-Bold";
constexpr float kFontSize = 36;
constexpr Color kFigureColor{115, 73, 1};
/// Kept free at the tile's right edge.
constexpr float kRimWidth = 24;

/// The first word that a name contains counts, so the wild-card station comes before the one it is named
/// after.
constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    {"新手", "xuanchang_01.png"},   {"畅玩", "xuanchang_02.png"},   {"初级场(带癞子)", "xuanchang_06.png"},
    {"初级场", "xuanchang_03.png"}, {"中级场", "xuanchang_04.png"}, {"高级场", "xuanchang_05.png"}};
// For names that contain none of the words above, the empty name included.
constexpr std::string_view kOtherPicture = "xuanchang_06.png";

Label* addFigure(Node& tile, int32_t value, Point offset) {
  const Point at = tile.contentSize().centre() + offset;
  Label* label = tile.addChild(Label::create(std::to_string(value), kBoldFont, kFontSize, kFigureColor), at);
  label->setAnchor(kAnchorLeft);
  // In a tile 300 wide, a figure offset by 20 starts at 170 and has 300 - 24 - 170 = 106 left. A
  // label 212 wide is scaled to 0.5, while one 80 wide keeps its size.
  const float room = tile.contentSize().width - kRimWidth - at.x;
  // A long figure shrinks rather than run off the tile.
  if (room > 0) label->setScale(std::min(1.0f, room / label->contentSize().width));
  return label;
}

}  // namespace

Ref<LayerOfRoomItem> LayerOfRoomItem::create(const StationEx& station, Ref<Menu> menu, Callback onTap) {
  return make<LayerOfRoomItem>(station, std::move(menu), std::move(onTap));
}

LayerOfRoomItem::LayerOfRoomItem(const StationEx& station, Ref<Menu> menu, Callback onTap)
    : _onTap(std::move(onTap)) {
  // The lambda holds a plain `this`, which is sound as long as the button stays in the tile's own
  // menu and goes with it.
  const auto item = FrameImageMenuItem::itemFromNormalImageFrame("xuanchang_bg.png", "xuanchang_bg.png",
                                                                 [this] { menuRoomItemCallback(); });
  // Has to come before the centre is taken, since each part below is placed from it.
  setContentSize(item->contentSize());
  const Point centre = contentSize().centre();
  _glow = addChild(Sprite::create("xuanchang_focus.png"), centre);
  _glow->setVisible(false);
  // Depth 1 puts the menu in front of the glow. The menu comes from the caller so that it can be a
  // special kind, such as the Coverable one that the room list passes.
  addChild(std::move(menu), 1)->addChild(item, centre);
  _picture = item->addChild(Sprite::create(pictureFor(station.getName())), centre + kPictureAt);
  _baseScoreLabel = addFigure(*item, station.getDizhu(), kBaseScoreAt);
  _entryBeansLabel = addFigure(*item, station.getEnterNeedGold(), kEntryBeansAt);
}

void LayerOfRoomItem::menuRoomItemCallback() {
  // A tile made without a callback ignores the tap.
  if (_onTap) _onTap();
}

// The result views a string literal, so it stays valid after the station's name is gone.
std::string_view LayerOfRoomItem::pictureFor(std::string_view stationName) {
  for (const auto& [word, picture] : kPictures)
    if (stationName.find(word) != stationName.npos) return picture;
  return kOtherPicture;
}

void LayerOfRoomItem::setFocused(bool focused) {
  _glow->setVisible(focused);
}

}  // namespace landlord
