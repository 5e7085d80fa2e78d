/*
 * Keeps the player's items as a list with one entry per id, built from a fixed table of kinds.
 * Changes from the host, the shop and the room all end in `add(const Property&)`, which either
 * updates an entry's count or appends a new one. Note the two overloads of `add`: the one taking a
 * Property sets the count, the one taking an id and an amount adds to it.
 */
#include "core/pay/PropertyManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace landlord {

PropertyManager* PropertyManager::getPropertyManager() {
  static PropertyManager manager;
  return &manager;
}

const std::vector<Property>& PropertyManager::allKinds() {
  using enum enPropertyDisplayPage;
  constexpr PropertyPrice kNotForSale{-1, -1};
  static const std::vector<Property> kinds{
      {Property::kRuby, "红宝石", "redstone.png", {1, 10}, 0, All},
      {Property::kSilverBox, "银宝箱", "baoxiang_ying.png", kNotForSale, 0, Boxes},
      {Property::kGoldBox, "金宝箱", "baoxiang_gold.png", kNotForSale, 0, Boxes},
      {Property::kDiamondBox, "钻石宝箱", "baoxiang_diamond.png", kNotForSale, 0, Boxes},
      {Property::kMysteryBox, "神秘宝箱", "baoxiang_shenmi.png", kNotForSale, 0, Boxes},
      {Property::kCoupon, "话费券", "huafeiquan.png", kNotForSale, 0, All},
  };
  return kinds;
}

Property PropertyManager::getFromAllListByID(int id) {
  const auto kind = std::ranges::find(allKinds(), id, &Property::id);
  return kind == allKinds().end() ? Property{} : *kind;
}

int PropertyManager::findByID(int id) const {
  const auto entry = std::ranges::find(_owned, id, &Property::id);
  return entry == _owned.end() ? -1 : static_cast<int>(entry - _owned.begin());
}

Property PropertyManager::getByID(int id) const {
  if (const int index = findByID(id); index >= 0) return _owned[index];
  Log::debug("PropertyManager::getByID 取不到道具ID={}的道具", id);
  return {};
}

void PropertyManager::add(const Property& property) {
  // An entry without an id is ignored, so it cannot enter the list.
  if (property.id == Property::kNone) return;
  if (const int index = findByID(property.id); index >= 0) {
    Log::debug("道具id = {} ,已经存在,改变数量,改变后数量是:{}", property.id, property.count);
    // Only the count is taken over; name, picture and price stay as first stored. An entry whose
    // count drops to 0 remains in the list.
    _owned[index].count = property.count;
  } else {
    Log::debug("道具id = {} ,不存在,添加他", property.id);
    _owned.push_back(property);
  }
}

void PropertyManager::setCount(int id, int32_t total) {
  Property property = getFromAllListByID(id);
  property.count = total;
  add(property);
}

void PropertyManager::add(int id, int32_t amount) {
  const int64_t total = int64_t{getByID(id).count} + amount;
  // The 64-bit sum is clamped to the int32_t range, so a large amount stops at the limit and does
  // not wrap round.
  setCount(id, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
}

void PropertyManager::reduceCount(int id) {
  // The check keeps an item the player does not own from being added with a reduced count.
  if (findByID(id) >= 0) add(id, -1);
}

void PropertyManager::onRecvMyProp(std::span<const CMD_GR_UserGamePropInfo> entries) {
  // The room's list replaces all but the rubies, so an item it leaves out disappears. If an id
  // occurs twice in it, the first entry counts.
  std::erase_if(_owned, [](const Property& property) { return property.id != Property::kRuby; });
  for (const CMD_GR_UserGamePropInfo& entry : entries) {
    // The hall's ruby count stands: the room's is a single byte.
    if (findByID(entry.cbPropID) < 0) setCount(entry.cbPropID, entry.cbCount);
  }
}

void PropertyManager::onChangeMyProp(const CMD_GR_GameProp_Change& change) {
  // A loss, or an item not yet owned, is applied as a difference; a gain on an owned item takes
  // the server's total. With 3 owned, a change of -1 gives 2 whatever `lTotal` says, while +2 with
  // a total of 5 sets 5.
  if (change.lChange < 0 || findByID(change.cbPropID) < 0)
    add(change.cbPropID, change.lChange);
  else
    setCount(change.cbPropID, change.lTotal);
}

}  // namespace landlord
