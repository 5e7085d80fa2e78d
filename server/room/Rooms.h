// The room servers of all stations: logon, finding a table, and handing commands to it.
#pragma once

#include <list>
#include <map>

#include "server/room/Table.h"

namespace landlord::server {

class Rooms {
 public:
  struct Chair {
    Table* table = nullptr;
    int index = 0;

    explicit operator bool() const { return table != nullptr; }
  };

  explicit Rooms(House& house) : _house(house) {}

  void onMessage(Link& link, const wire::Message& message);
  void onClose(Link& link);

  /// Where a player sits, present or not.
  Chair chairOf(std::int32_t id);

 private:
  Chair chairOf(const Link& link);
  void onLogon(Link& link, const wire::Message& message);
  void onSit(Link& link);
  void onLeave(Link& link);
  void onRefreshBeans(Link& link);
  void onTableMessage(Link& link, Chair chair, const wire::Message& message);
  std::optional<Account> accountWithPocketMoney(Link& link);
  Table& tableFor(int station);

  House& _house;
  std::list<Table> _tables;
  std::uint16_t _tablesOpened = 0;
  std::map<std::int32_t, Link*> _visitors;  ///< One room link for each player.
};

}  // namespace landlord::server
