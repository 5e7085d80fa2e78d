/*
 * Turns the room's messages about players into changes to a fixed set of records, which are found
 * by DBID and reused rather than allocated. A status broadcast has to be applied before the check
 * for a departure, since that check reads the sit state which the broadcast leaves. The own record
 * takes a separate path: its real beans may be parked in GlobalData's keptBeans, and entering,
 * leaving and score updates all depend on whether that value is present.
 */
#include "core/UserManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/GlobalData.h"
#include "core/rooms/RoomManager.h"
#include "core/store/UserXML.h"
#include "engine/Log.h"

namespace landlord {
namespace {

// The value is 64 bits wide so that DBIDs, user indexes and chairs all compare without narrowing.
// Asking for DBID 0 finds nobody, because free records are skipped.
template <class Field>
NetUser* findUser(const std::array<NetUser*, kChairCount>& users, Field NetUser::*field, int64_t value) {
  const auto found = std::ranges::find_if(
      users, [&](const NetUser* user) { return user->dbid != 0 && user->*field == value; });
  return found == users.end() ? nullptr : *found;
}

}  // namespace

UserManager* UserManager::getUserManager() {
  static UserManager manager;
  return &manager;
}

// The list points into this very object, so a copied manager would still refer to the records of
// the first.
UserManager::UserManager() : _users{NetUser::getMyNetUser(), &_others.front(), &_others.back()} {}

NetUser* UserManager::getUserByDBID(int32_t dbid) const {
  return findUser(_users, &NetUser::dbid, dbid);
}

NetUser* UserManager::getUserByUserIndex(uint16_t userIndex) const {
  return findUser(_users, &NetUser::userIndex, userIndex);
}

NetUser* UserManager::getUserByLogicChair(int chair) const {
  return isChair(chair) ? findUser(_users, &NetUser::chair, chair) : nullptr;
}

// Goes from seat to chair to record, so while the own player has no chair every seat answers null.
NetUser* UserManager::getUserByDisplayChair(int seat) const {
  return getUserByLogicChair(CommonFunction::GetOrignalChairEx(seat));
}

int UserManager::getPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(_users, [](const NetUser* user) { return user->dbid != 0; }));
}

bool UserManager::isTwoOtherPlayerReady() const {
  return std::ranges::all_of(
      _others, [](const NetUser& user) { return user.dbid != 0 && user.status == wire::kUserReady; });
}

void UserManager::onUserEnter(const NetUser& record) {
  // Tested before the table and chair, so the own record is accepted even when the player isn't
  // seated.
  if (record.dbid == _users.front()->dbid) {
    onOwnRecord(record);
    return;
  }
  if (record.table == wire::kNoTable || !isChair(record.chair)) {
    Log::info("致命的错误，接收到了无效的桌子号用户 :{}", record.getUserName());
    return;
  }
  // Looking for the player first keeps a repeated record from taking up a second place.
  NetUser* seat = getUserByDBID(record.dbid);
  if (!seat) seat = getUnUsedUser();
  if (!seat) return;
  seat->copyData(record);
  Log::info("收到其他人的信息 DBID = {}, status = {}, table = {}, chair  = {} ", record.dbid, record.status,
            record.table, record.chair);
}

void UserManager::onOwnRecord(const NetUser& record) {
  Log::info("收到我的信息 DBID = {}, status = {}, table = {}, chair  = {}  ", record.dbid, record.status,
            record.table, record.chair);
  NetUser& me = *_users.front();
  std::optional<int32_t>& keptBeans = GlobalData::getGlobalData()->keptBeans;
  if (!RoomManager::getRoomManager()->usesPlayBeans()) {
    keptBeans.reset();  // This record brings the real beans.
  } else if (!keptBeans) {
    // Must precede copyData, which overwrites the beans. With 5000 real beans and 1000 play beans,
    // the first record parks 5000; a second one finds the value present and doesn't replace it
    // with 1000.
    keptBeans = me.beans;
    Log::info("摇一摇房间是练习场，把用户的金豆保存一下 ,用户的金豆是:{}", me.beans);
  }
  me.copyData(record);
  if (record.getCityStr().empty()) return;
  Log::debug("UserManager::onUserEnter 把所在地CITY写入: {} ", record.getCityStr());
  UserXML::getUserXML()->save();
}

NetUser* UserManager::getUnUsedUser() {
  const auto unused = std::ranges::find(_others, 0, &NetUser::dbid);
  if (unused != _others.end()) {
    // The own record is entry 0 of the list.
    Log::debug("从用户列表里，取第{} 个位置的用户，来使用", std::distance(_others.begin(), unused) + 1);
    return &*unused;
  }
  Log::warning("严重的错误，UserManager::getUnUsedUser ,用户数超过了3");
  return nullptr;
}

void UserManager::restoreRealBeans() {
  // The exchange empties keptBeans while reading it, so a second call changes nothing.
  if (const std::optional<int32_t> beans = std::exchange(GlobalData::getGlobalData()->keptBeans, {})) {
    Log::info("摇一摇房间，要恢复原来的金豆数");
    _users.front()->beans = *beans;
  }
}

void UserManager::onUserStatus(const CMD_GR_BroadCast_UserStatus& broadcast) {
  NetUser* user = getUserByDBID(broadcast.dwUserDBID);
  if (!user) return;
  user->changeStatus(broadcast);
  // A record without a nickname would show its account name, which a partner hall's short launch text
  // fills with the password.
  const std::string name = user->getNickName().empty() ? std::string("(left out)") : user->getName();
  Log::info("收到状态改变:用户名={},  DBID = {}, status = {}, table = {}, chair  = {} ", name, user->dbid,
            user->status, user->table, user->chair);
}

void UserManager::checkIsUserLeft(int32_t dbid) {
  const NetUser* user = getUserByDBID(dbid);
  // Only a player whose last recorded move was from a seat to free counts as gone; a change
  // between other states frees nothing.
  if (!user || !user->isSitToFree()) return;
  if (user == _users.front())
    clearUserList();
  else
    onUserLeft(dbid);
}

void UserManager::onUserLeft(int32_t dbid) {
  NetUser* user = getUserByDBID(dbid);
  // The own record is never freed here, since it must keep its DBID for the look-ups.
  if (!user || user == _users.front()) return;
  user->clear();
  Log::debug("收到用户离开消息 DBID = {}", dbid);
}

void UserManager::clearUserList() {
  for (NetUser& user : _others) user.clear();
}

void UserManager::refreshScore(int32_t dbid, int32_t beans, int32_t score, int32_t wins, int32_t losses) {
  NetUser* user = getUserByDBID(dbid);
  if (!user) {
    Log::info("刷新分数时，取不到用户 ,dbid = {}", dbid);
    return;
  }
  // The room link outlives the table by a moment: late play beans must not replace the restored real ones.
  const bool isLatePlayBeans = user == _users.front() && RoomManager::getRoomManager()->usesPlayBeans() &&
                               !GlobalData::getGlobalData()->keptBeans;
  // Only the beans are held back; score, wins and losses are still taken from a late update.
  if (!isLatePlayBeans) user->beans = beans;
  user->score = score;
  user->wins = wins;
  user->losses = losses;
}

}  // namespace landlord
