#include "core/store/UserXML.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/store/IndexedKeys.h"
#include "core/store/SecretBox.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace landlord {
namespace {

constexpr char kCountKey[] = "totalusercount", kLastSlotKey[] = "lastloginuserindex";
constexpr char kDbidKey[] = "net_user_dbid", kPasswordKey[] = "net_user_pass",
               kNicknameKey[] = "net_user_nickname", kCityKey[] = "net_user_city";

std::string storedPassword(int slot) {
  return getstrValueByKeyAndIndex(kPasswordKey, slot, "");
}

UserXMLInfo readSlot(int slot) {
  return {.nickname = getstrValueByKeyAndIndex(kNicknameKey, slot, ""),
          .dbid = intToStr(getIntValueByKeyAndIndex(kDbidKey, slot, 0)),
          .password = SecretBox::open(storedPassword(slot)),
          .city = getstrValueByKeyAndIndex(kCityKey, slot, "")};
}

/// `kept` is the stored form of the same password, which stays when no key can seal it anew: a password
/// that cannot be protected now is not to wipe the one that was.
void saveDataToXML(int slot, const UserXMLInfo& account, const std::string& kept) {
  Log::debug("新写入一个用户到XML ，DBID ={},昵称={}", account.dbid, account.nickname);
  setIntValueByKeyAndIndex(kDbidKey, slot, leadingNumber(account.dbid));
  const std::string sealed = SecretBox::seal(account.password);
  setStrValueByKeyAndIndex(kPasswordKey, slot, sealed.empty() ? kept : sealed);
  setStrValueByKeyAndIndex(kNicknameKey, slot, account.nickname);
  if (!account.city.empty()) Log::debug("UserXML::saveDataToXM 写入所在地:{}", account.city);
  setStrValueByKeyAndIndex(kCityKey, slot, account.city);
}

/// A sealed password moves as it is stored: the key of the day may not be the one that sealed it, and
/// opening it to seal it anew would put an empty one in its place. One in the clear is sealed on the way.
void moveSlot(int from, int to) {
  const std::string stored = storedPassword(from);
  const std::string sealed = stored.empty() || SecretBox::isSealed(stored) ? stored : SecretBox::seal(stored);
  setIntValueByKeyAndIndex(kDbidKey, to, getIntValueByKeyAndIndex(kDbidKey, from, 0));
  setStrValueByKeyAndIndex(kPasswordKey, to, sealed.empty() ? stored : sealed);
  setStrValueByKeyAndIndex(kNicknameKey, to, getstrValueByKeyAndIndex(kNicknameKey, from, ""));
  setStrValueByKeyAndIndex(kCityKey, to, getstrValueByKeyAndIndex(kCityKey, from, ""));
}

void eraseSlot(int slot) {
  for (const char* key : {kDbidKey, kPasswordKey, kNicknameKey, kCityKey})
    Settings::remove(formatkeybyindex(key, slot));
}

int lastSlot(int count) {
  return std::clamp(Settings::getInt(kLastSlotKey), 0, std::max(count - 1, 0));
}

}  // namespace

UserXML* UserXML::getUserXML() {
  static UserXML store;
  return &store;
}

int UserXML::getCount() const {
  return std::clamp(Settings::getInt(kCountKey), 0, kMaxAccounts);
}

void UserXML::setCount(int count) {
  Settings::setInt(kCountKey, count);
}

void UserXML::load() {
  if (!Settings::getBool(kLogonedKey)) {
    account.setHeadID(static_cast<uint16_t>(Random::between(kFirstHeadId, kLastHeadId)));
    account.setNickName(CommonFunction::getPhoneType());
    return;
  }
  const int slot = lastSlot(getCount());
  const UserXMLInfo stored = readSlot(slot);
  account.clear();
  account.setPassword(stored.password);
  account.setDBID(leadingNumber(stored.dbid));
  account.setNickName(stored.nickname);
  account.setCity(stored.city);
  Log::info("读取XML,下标索引={},昵称 = {},用户名={},所在地={}, 头像ID = {},DBID ={},", slot,
            account.getNickName(), account.getUserName(), account.getCityStr(), account.getHeadID(),
            account.getDBID());
}

void UserXML::save() {
  const NetUser& me = *NetUser::getMyNetUser();
  UserXMLInfo own{me.getNickName(), me.getDBIDbyString(), me.getUserPassword(), me.getCityStr()};
  const int count = getCount();
  int slot = 0;
  while (slot < count && getIntValueByKeyAndIndex(kDbidKey, slot, 0) != me.getDBID()) ++slot;

  const Settings::Batch batch;
  // A slot that held another account keeps none of its password.
  std::string kept;
  if (slot < count) {
    if (own.city.empty()) own.city = getstrValueByKeyAndIndex(kCityKey, slot, "");
    kept = storedPassword(slot);
  } else if (count == kMaxAccounts) {
    slot = Random::between(0, kMaxAccounts - 1);
  } else {
    setCount(count + 1);
  }
  saveDataToXML(slot, own, kept);
  Settings::setInt(kLastSlotKey, slot);
}

std::string UserXML::cityOf(int32_t dbid) const {
  for (int slot = 0; slot < getCount(); ++slot)
    if (getIntValueByKeyAndIndex(kDbidKey, slot, 0) == dbid)
      return getstrValueByKeyAndIndex(kCityKey, slot, "");
  return {};
}

std::vector<UserXMLInfo> UserXML::getUserList() const {
  std::vector<UserXMLInfo> accounts(getCount());
  for (int slot = 0; slot < std::ssize(accounts); ++slot) accounts[slot] = readSlot(slot);
  return accounts;
}

void UserXML::deleteAtIndex(int slot) {
  const int count = getCount();
  if (slot < 0 || slot >= count) return;
  const int last = lastSlot(count);

  const Settings::Batch batch;
  for (int i = slot; i + 1 < count; ++i) moveSlot(i + 1, i);
  eraseSlot(count - 1);
  setCount(count - 1);
  Settings::setInt(kLastSlotKey, last == slot ? 0 : last - (last > slot ? 1 : 0));
  // With no account left, the next start must register instead of logging in as nobody.
  if (count == 1) Settings::setBool(kLogonedKey, false);
}

}  // namespace landlord
