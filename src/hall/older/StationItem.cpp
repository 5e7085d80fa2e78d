#include "hall/older/StationItem.h"

#include "core/Canvas.h"
#include "core/rooms/StationEx.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Sprite.h"
#include "hall/LayerOfRoomItem.h"
#include "ui/animation/RepeatAnimation.h"

namespace landlord {
namespace {

/// The station types that wear a badge.
enum Badge { kPrizes = 1, kRecommended, kBusy, kTournament, kWinPrize };

// From the tile's position, y up.
constexpr Point kLeftBadgeAt{-130, 40};
constexpr Point kTournamentAt{125, 30};
constexpr Point kWinPrizeAt{-70, -28};

constexpr int kPrizeFrames = 3;
constexpr float kPrizeFrameSeconds = 0.2f, kPrizePauseSeconds = 2;

}  // namespace

Ref<StationItem> StationItem::create(const StationEx& station, Callback onTap) {
  return make<StationItem>(station, std::move(onTap));
}

StationItem::StationItem(const StationEx& station, Callback onTap) : _onTap(std::move(onTap)) {
  Layout* layout = addChild(Layout::create("Image/StationItem_1.json"));
  layout->widget<Sprite>("xuanChangSprite").setFrame(LayerOfRoomItem::pictureFor(station.getName()));
  layout->widget<Label>("diZhuLabel").setString(std::to_string(station.getDizhu()));
  layout->widget<Label>("needGoldLabel").setString(std::to_string(station.getEnterNeedGold()));
  _backgroundSize = layout->widget("backgroundSprite").contentSize();
  addBadge(station.getStationType());
  setScale(fitScale());
}

void StationItem::addBadge(int stationType) {
  switch (stationType) {
    case kPrizes:
      addChild(RepeatAnimation::create(), kLeftBadgeAt)
          ->play("prize", kPrizeFrames, kPrizeFrameSeconds, kPrizePauseSeconds);
      break;
    case kRecommended: addChild(Sprite::create("tuijian.png"), kLeftBadgeAt); break;
    case kBusy: addChild(Sprite::create("huobao.png"), kLeftBadgeAt); break;
    case kTournament: addChild(Sprite::create("pukedasai.png"), kTournamentAt); break;
    case kWinPrize: addChild(Sprite::create("stationwinprice.png"), kWinPrizeAt); break;
    default: break;
  }
}

Rect StationItem::getBindingRect() const {
  const auto [width, height] = _backgroundSize;
  return toParent().apply(Rect{-width / 2, -height / 2, width, height});
}

bool StationItem::holds(const Touch& touch) const {
  return getBindingRect().contains(parent()->convertToNodeSpace(touch.location));
}

void StationItem::ccTouchEnded(const Touch& touch) {
  if (holds(touch)) _onTap();
}

}  // namespace landlord
