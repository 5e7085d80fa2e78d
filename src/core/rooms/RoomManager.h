// The hall's servers and stations, the choice of a room among them, and the room entered last. Entering a
// room is announced to the CoreListener, which connects.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/rooms/StationEx.h"

namespace landlord {

enum class enEnterRoomType { Chosen = 0, Quick = 2, Reconnect = 3, Shake = 5 };
enum class enStationArea { Normal = 0, Laizi = 1 };

struct LastLoginRoom {
  uint32_t address = 0;  ///< As in a server's record.
  uint16_t port = 0;
};

class RoomManager {
 public:
  /// The stored ints that hold the last room.
  static constexpr char kLastAddressKey[] = "last_logon_ip", kLastPortKey[] = "last_logon_port";

  static RoomManager* getRoomManager();

  /// Forgets the hall's lists.
  void clear();
  void onNetGetRoomList(std::span<const tagGameServer> servers);
  void onNetGetStationList(std::span<const tagGameStation> stations);
  /// Joins the records with the stations of the same name.
  void onNetGetStationAddInfo(std::span<const CMD_GP_Station_AddInfo> records);

  /// All stations received, shown or not.
  int getStationCount() const { return static_cast<int>(_stations.size()); }
  /// The area's shown stations, in the order to show them.
  std::vector<StationEx> getStationEx(enStationArea stationArea) const;
  std::vector<StationEx> getLaiziStation() const { return getStationEx(enStationArea::Laizi); }
  std::vector<StationEx> getNormalStation() const { return getStationEx(enStationArea::Normal); }
  /// Whether the player's real beans are within the station's ceiling.
  bool canEnterStation(const StationEx& station) const;
  /// The station that quick enter takes; its id is StationEx::kNoId when there is none.
  StationEx getMatchStation(enStationArea stationArea) const;

  // Each answers whether a room is being entered.
  bool quickEnterRoom(enStationArea stationArea);
  /// A station of `getStationEx`; but the last room while GlobalData's reconnect flag is set.
  bool enterRoom(enStationArea stationArea, int index);
  /// The station's first server that is not full, or else its emptiest.
  bool enterRoom(uint32_t stationId, enEnterRoomType type);
  bool enterRoom(uint32_t address, uint16_t port, enEnterRoomType type);
  /// Frees the other seats and goes back to the last room.
  bool enterReconnectRoom();
  /// The same with a stored room, which becomes the last room. False when both are 0.
  bool enterReconnectRoom(int address, int port);
  bool enterYaoYiYaoRoom();

  const LastLoginRoom& lastRoom() const { return _lastRoom; }
  /// Whether the last room is the shake room or a practice station's, where play beans replace the real
  /// ones. A reconnection does not change it.
  bool usesPlayBeans() const { return _usesPlayBeans; }

  enEnterRoomType enterType = enEnterRoomType::Chosen;
  enStationArea area = enStationArea::Normal;  ///< The room list's tab.
  StationEx chosenStation;                     ///< Of the room being entered or played in.

 private:
  /// False, after telling the listener, when the beans are above its ceiling.
  bool chooseStation(const StationEx& station);
  void rememberRoom(uint32_t address, uint16_t port);

  std::vector<tagGameServer> _servers;
  std::vector<tagGameStation> _stations;
  std::vector<StationEx> _shownStations;
  StationEx _shakeStation;
  LastLoginRoom _lastRoom;
  bool _usesPlayBeans = false;
};

}  // namespace landlord
