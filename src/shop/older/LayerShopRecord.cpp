/*
 * Draws the purchase records as a table: a strip with three titles, then a row of three labels per
 * record. The constructor loads the store and draws once; a later reset rebuilds the rows from
 * what the store then holds. The rows have a node of their own, so clearing them leaves the header
 * in place.
 */
#include "shop/older/LayerShopRecord.h"

#include "core/Canvas.h"
#include "core/pay/BuyRecordManager.h"
#include "engine/scene/Label.h"
#include "ui/Style.h"
#include "ui/pictures/ThreePicHorizon.h"

namespace landlord {
namespace {

constexpr Point kHeaderAt{578, 162};
constexpr float kHeaderWidth = 708;
constexpr float kFirstRowY = 217, kRowStep = 34;
constexpr Color kRowColor{112, 197, 255};

struct Column {
  std::string_view title;
  Point titleAt;
  // For the row texts, apart from the title's own x: 380 against 313 for the time.
  float x;
  std::string BuyRecordInfo::*text;
};
constexpr Column kColumns[] = {{"ui_shop_time.png", {313, 164}, 380, &BuyRecordInfo::time},
                               {"ui_shop_count.png", {588, 164}, 580, &BuyRecordInfo::number},
                               {"ui_shop_status.png", {817, 164}, 817, &BuyRecordInfo::status}};

}  // namespace

Ref<LayerShopRecord> LayerShopRecord::create() {
  return make<LayerShopRecord>();
}

LayerShopRecord::LayerShopRecord() : _rows(addChild(Node::create())) {
  SpriteFrameCache::loadSheet("Image/recharge/recharge.plist");
  addChild(ThreePicHorizon::create("ui_shop_changtiao0.png", "ui_shop_changtiao1.png",
                                   "ui_shop_changtiao2.png", kHeaderWidth, aboutCentre(kHeaderAt)));
  for (const Column& column : kColumns) addChild(Sprite::create(column.title), aboutCentre(column.titleAt));
  // Has to come before the reset, which reads the records but does not load them.
  BuyRecordManager::getBuyRecordManager()->load();
  reset();
}

void LayerShopRecord::reset() {
  _rows->removeAllChildren();
  float y = kFirstRowY;
  for (const BuyRecordInfo& record : BuyRecordManager::getBuyRecordManager()->records()) {
    for (const Column& column : kColumns)
      _rows->addChild(
          Label::create(record.*column.text, kTextFont, CommonFunction::GetValueByDev(15), kRowColor),
          aboutCentre({column.x, y}));
    y += kRowStep;
  }
}

}  // namespace landlord
