// The countable things that a player owns besides beans: rubies, treasure boxes and phone-fee coupons.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "wire/RoomRecords.h"

namespace landlord {

/// The page of the property screens that lists a kind. Nothing is sold on the user panel's.
enum class enPropertyDisplayPage { Boxes = 0, UserPanel = 2, All = 3 };

/// What `yuan` buys; both -1 for a kind that is not for sale.
struct PropertyPrice {
  int32_t yuan = 0;
  int32_t amount = 0;
};

struct Property {
  static constexpr int32_t kNone = -1, kRuby = 1, kSilverBox = 2, kGoldBox = 3, kDiamondBox = 4,
                           kMysteryBox = 5, kCoupon = 7;

  int32_t id = kNone;
  std::string name;
  std::string picture;  ///< A frame name.
  PropertyPrice price;
  int32_t count = 0;
  enPropertyDisplayPage page = enPropertyDisplayPage::All;
};

class PropertyManager {
 public:
  static PropertyManager* getPropertyManager();

  /// The built-in kinds, each with a count of 0.
  static const std::vector<Property>& allKinds();
  /// A built-in kind; its id is Property::kNone for an unknown one.
  static Property getFromAllListByID(int id);

  const std::vector<Property>& owned() const { return _owned; }
  int count() const { return static_cast<int>(_owned.size()); }
  /// The index in `owned`, or -1.
  int findByID(int id) const;
  /// An owned property; its id is Property::kNone when the player has no such entry.
  Property getByID(int id) const;

  /// Sets the count of the property's entry, or appends the property.
  void add(const Property& property);
  /// Sets the count of a built-in kind.
  void setCount(int id, int32_t total);
  /// Adds to the count of a built-in kind.
  void add(int id, int32_t amount);
  void reduceCount(int id);

  /// The room's whole list replaces everything but the rubies, which stay first.
  void onRecvMyProp(std::span<const CMD_GR_UserGamePropInfo> entries);
  void onChangeMyProp(const CMD_GR_GameProp_Change& change);

 private:
  std::vector<Property> _owned;
};

}  // namespace landlord
