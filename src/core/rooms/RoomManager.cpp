/*
 * Gathers the hall's servers and stations, picks a station and then a server of it, and hands the
 * address to the CoreListener. Stations become selectable only once their additional records are
 * joined to them, so the station list has to arrive before those records. A station from the lists
 * goes through chooseStation, which checks the bean ceiling and stores the station, before the
 * enterRoom overloads narrow it down to an address. A reconnection skips that choice and uses the
 * remembered room.
 */
#include "core/rooms/RoomManager.h"

#include <algorithm>

#include <fmt/printf.h>

#include "core/CoreListener.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/rooms/Match.h"
#include "core/util/Text.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord {
namespace {

/// More than nine tenths are taken.
bool isFull(const tagGameServer& server) {
  // Multiplying both sides keeps the test in whole numbers: with a capacity of 100, 90 players
  // give 900 > 900, not full, and 91 give 910 > 900, full.
  return server.wOnline * 10 > server.wCapacity * 9;
}

}  // namespace

RoomManager* RoomManager::getRoomManager() {
  static RoomManager manager;
  return &manager;
}

void RoomManager::clear() {
  _servers.clear();
  _stations.clear();
  _shownStations.clear();
}

void RoomManager::onNetGetRoomList(std::span<const tagGameServer> servers) {
  // Lists may come in several parts, so each is appended; clear has to run before a fresh list, or
  // the old servers stay among the new.
  _servers.insert(_servers.end(), servers.begin(), servers.end());
  Log::debug("RoomManager::onNetGetRoomList ,COUNT = {} , 总服务器个数 = {}", servers.size(),
             _servers.size());
}

void RoomManager::onNetGetStationList(std::span<const tagGameStation> stations) {
  _stations.insert(_stations.end(), stations.begin(), stations.end());
  Log::debug("RoomManager::onNetGetStationList ,COUNT = {}， 总站点数 = {}", stations.size(),
             _stations.size());
}

// A record is matched against the stations received so far, and one that matches none is dropped.
void RoomManager::onNetGetStationAddInfo(std::span<const CMD_GP_Station_AddInfo> records) {
  Log::debug("RoomManager::onNetGetStationAddInfo ,COUNT = {}", records.size());
  for (const tagGameStation& station : _stations) {
    for (const CMD_GP_Station_AddInfo& record : records) {
      if (station.szName.raw() != record.szName.raw()) continue;
      const StationEx joined{station, record};
      // On one line, so that a search for the whole log line finds it.
      // clang-format off
      Log::debug("add a station ,_addInfo.dwRule1 = {}, _addInfo.dwRule2 = {}, _addInfo.dwRule3 = {},_addInfo.dwRule4 = {},_addInfo.dwRule5 = {}",
                 record.dwRule1, record.dwRule2, record.dwRule3, record.dwRule4, record.dwRule5);
      // clang-format on
      if (joined.getMatchType() == enStationMatchType::Shake) {
        Log::debug("摇一摇站点单独保存起来 ");
        // Kept apart from _shownStations, so getStationEx and quick enter never offer it. A later
        // shake station replaces this one.
        _shakeStation = joined;
      } else if (joined.isShowStation()) {
        _shownStations.push_back(joined);
      }
    }
  }
  // The whole list is sorted again after each part. Equal keys keep their order of arrival because
  // the sort is stable.
  std::ranges::stable_sort(_shownStations, std::greater(), &StationEx::getPaixu);
}

std::vector<StationEx> RoomManager::getStationEx(enStationArea stationArea) const {
  std::vector<StationEx> stations = _shownStations;
  const bool laizi = stationArea == enStationArea::Laizi;
  // Erasing keeps the order of the rest, so the result is still sorted by getPaixu and an index
  // into it matches what the room list shows.
  std::erase_if(stations, [laizi](const StationEx& station) { return station.isLaizi() != laizi; });
  return stations;
}

bool RoomManager::canEnterStation(const StationEx& station) const {
  // keptBeans, when set, takes the place of the user's current beans. The argument of value_or is
  // evaluated in either case, so the own user is needed even then.
  const int32_t beans = GlobalData::getGlobalData()->keptBeans.value_or(NetUser::getMyNetUser()->getBean());
  const int32_t ceiling = station.getEnterMaxGold();
  if (ceiling == 0 || beans <= ceiling) return true;
  Log::info("RoomManager::canEnterStation 用户金豆[{}]大于此站点的上限 {}，不能进入", beans, ceiling);
  return false;
}

StationEx RoomManager::getMatchStation(enStationArea stationArea) const {
  std::vector<StationEx> stations = getStationEx(stationArea);
  if (stations.empty()) Log::info("RoomManager::getMatchBeishu 没有一个站点");
  std::erase_if(stations,
                [](const StationEx& station) { return station.getStationType() == StationEx::kClosedType; });
  if (stations.empty()) {
    Log::info("RoomManager::getMatchBeishu 找不到合适的站点");
    return {.station = {.dwStationID = StationEx::kNoId}};
  }

  // With the highest entry need first, the first station that passes is the dearest the player can
  // afford: of needs 1000, 5000 and 20000, a player with 6000 beans gets 5000.
  std::ranges::stable_sort(stations, std::greater(), &StationEx::getEnterNeedGold);
  const int32_t beans = NetUser::getMyNetUser()->getBean();
  for (const StationEx& station : stations) {
    if (station.getEnterNeedGold() > beans || station.quickEnterRoomFlag() != 0) continue;
    Log::info("RoomManager::getMatchBeishu 找到一个站点 ，站点倍数是:{}", station.getBeishu());
    return station;
  }
  Log::info("RoomManager::getMatchBeishu 找不到合适的站点，从小到大，找一个开放的站点,倍数是:{}",
            stations.back().getBeishu());
  // The list is not empty here and its last station has the lowest need; it is returned even to a
  // player with fewer beans than that.
  return stations.back();
}

bool RoomManager::quickEnterRoom(enStationArea stationArea) {
  Log::info("RoomManager::quickEnterRoom AREA = {}", static_cast<int>(stationArea));
  const StationEx station = getMatchStation(stationArea);
  if (station.getId() == StationEx::kNoId) {
    Log::info("RoomManager::quickEnterRoom beiShu == -1 ,找不到合适站点，直接返回");
    return false;
  }
  // This comes before setMatchType, so a refused station leaves the match type as it was.
  if (!chooseStation(station)) return false;
  Match::getMatch()->setMatchType(station.getMatchType());
  return enterRoom(station.getId(), enEnterRoomType::Quick);
}

bool RoomManager::enterRoom(enStationArea stationArea, int index) {
  // Tested before the index, which is ignored while the flag is set.
  if (GlobalData::getGlobalData()->isReconnect) {
    Log::info("RoomManager::enterRoom ,用户断线了,进入断线的房间");
    return enterReconnectRoom();
  }
  const std::vector<StationEx> stations = getStationEx(stationArea);
  if (index < 0 || index >= std::ssize(stations)) return false;

  using enum enStationMatchType;
  const StationEx& station = stations[index];
  const enStationMatchType type = station.getMatchType();
  if (type == Knockout) {
    Log::info("站点类型是比赛，进入比赛房间");
  } else if (type == RubyMatch) {
    Log::info("站点类型是红宝石比赛，进入比赛房间");
  } else {
    Log::info("站点类型是普通房间");
  }
  // Practice and Shake are recorded as Normal here. The choice of play beans does not suffer, as
  // it reads chosenStation instead of this type.
  Match::getMatch()->setMatchType(type == RubyMatch || type == Knockout ? type : Normal);
  // The order matters: chooseStation fills chosenStation, which the last enterRoom overload reads
  // to set _usesPlayBeans.
  return chooseStation(station) && enterRoom(station.getId(), enEnterRoomType::Chosen);
}

// A refusal changes nothing: the floor, the multiple and chosenStation are written only after the
// ceiling check has passed.
bool RoomManager::chooseStation(const StationEx& station) {
  if (!canEnterStation(station)) {
    CoreListener::get().onEnterRoomBigThenMaxGold();
    return false;
  }
  GlobalData::getGlobalData()->entryBeanFloor = station.getEnterNeedGold();
  GlobalData::getGlobalData()->stationMultiple = station.getBeishu();
  Log::debug("设置进入房间的下限金豆 = {}", station.getEnterNeedGold());
  chosenStation = station;
  return true;
}

bool RoomManager::enterRoom(uint32_t stationId, enEnterRoomType type) {
  const tagGameServer* open = nullptr;
  // These point into _servers, which must not grow or be cleared while they are in use.
  std::vector<const tagGameServer*> full;
  for (const tagGameServer& server : _servers) {
    if (server.dwStationID != stationId) continue;
    const std::string name = CommonFunction::Code_Convert(server.szName);
    if (isFull(server)) {
      Log::debug("{}", fmt::sprintf("游戏房间:%s ,在线人数:%d,最大在线人数:%d,人数超过90%%了", name,
                                    int{server.wOnline}, int{server.wCapacity}));
      full.push_back(&server);
    } else {
      Log::debug("{}", fmt::sprintf("游戏房间:%s ,在线人数:%d,最大在线人数:%d,人数没有超过90%%", name,
                                    int{server.wOnline}, int{server.wCapacity}));
      if (!open) open = &server;
    }
  }
  if (open) {
    Log::info("{}", fmt::sprintf("进入游戏房间:%s,人数小于90%%", CommonFunction::Code_Convert(open->szName)));
    return enterRoom(open->dwAddress, open->wPort, type);
  }
  // No server belongs to the station, and front below needs at least one.
  if (full.empty()) return false;
  // Orders by the number of players, not by the share of the capacity: 95 of 100 comes before 190
  // of 200.
  std::ranges::stable_sort(full, std::less(), &tagGameServer::wOnline);
  Log::info("{}", fmt::sprintf("房间列表人数超过90%%的排序，排序后: "));
  return enterRoom(full.front()->dwAddress, full.front()->wPort, type);
}

bool RoomManager::enterRoom(uint32_t address, uint16_t port, enEnterRoomType type) {
  enterType = type;
  // A reconnection returns to a room whose kind is already known, so the flag from the first entry
  // has to survive.
  if (type != enEnterRoomType::Reconnect)
    _usesPlayBeans =
        type == enEnterRoomType::Shake || chosenStation.getMatchType() == enStationMatchType::Practice;
  // The shake room is entered without chooseStation, so a match type left from an earlier room is
  // reset here.
  if (type == enEnterRoomType::Shake) Match::getMatch()->setMatchType(enStationMatchType::Normal);
  // Saved before the listener is told, so a reconnection started from its callback already finds
  // this room.
  rememberRoom(address, port);
  CoreListener::get().onEnterRoom(address, port);
  return true;
}

// Works from _lastRoom in memory and leaves enterType, chosenStation and _usesPlayBeans as they
// were.
bool RoomManager::enterReconnectRoom() {
  Log::info("RoomManager::enterReconnectRoom");
  UserManager::getUserManager()->clearUserList();
  CoreListener::get().onEnterRoom(_lastRoom.address, _lastRoom.port);
  return true;
}

bool RoomManager::enterReconnectRoom(int address, int port) {
  if (address == 0 && port == 0) return false;
  rememberRoom(static_cast<uint32_t>(address), static_cast<uint16_t>(port));
  return enterReconnectRoom();
}

bool RoomManager::enterYaoYiYaoRoom() {
  // A blank _shakeStation has match type Normal, so this is false until a shake station has been
  // received. No bean ceiling is checked.
  return _shakeStation.getMatchType() == enStationMatchType::Shake &&
         enterRoom(_shakeStation.getId(), enEnterRoomType::Shake);
}

void RoomManager::rememberRoom(uint32_t address, uint16_t port) {
  _lastRoom = {address, port};
  const Settings::Batch batch;
  // The settings hold signed ints, so an address from 2147483648 up is stored as a negative
  // number; the cast back to uint32_t in enterReconnectRoom restores it.
  Settings::setInt(kLastAddressKey, static_cast<int>(address));
  Settings::setInt(kLastPortKey, port);
}

}  // namespace landlord
