// The hall server: registration and login, the lists, the daily gift, names and heads, rankings.
#pragma once

#include <ctime>
#include <functional>
#include <map>

#include "server/Accounts.h"
#include "server/link/Link.h"

namespace landlord::server {

// Receives through onMessage the messages that Services::onFrame has parsed on links of the hall
// kind; the private handlers work on that same Link. It holds no lock, so calls belong on the
// thread that serves. Services::listen hands in the room ports before serving starts, and
// TestControls reads lastPlayer when a test names player 0.
class Hall {
 public:
  Hall(Accounts& accounts, std::function<std::time_t()> wallTime)
      : _accounts(accounts), _wallTime(std::move(wallTime)) {}

  void setRoomPort(int station, std::uint16_t port) { _roomPorts[station] = port; }
  void onMessage(Link& link, const wire::Message& message);

  /// Whoever logged in last; 0 before anyone has.
  std::int32_t lastPlayer() const { return _lastPlayer; }

 private:
  void onRegister(Link& link, const wire::Message& message);
  void logIn(Link& link, std::int32_t id, std::string_view password);
  void welcome(Link& link, const Account& account);
  void sendGift(Link& link, std::int32_t id, bool claims);
  void sendLists(Link& link);
  void onAddOnRequest(Link& link, const wire::Message& message);
  void sendGameInfo(Link& link);
  void sendRanking(Link& link, std::uint8_t kind);
  void onChangeInfo(Link& link, const wire::Message& message);
  bool speaksFor(const Link& link, std::int32_t id) const;

  // Borrowed, not owned: Services declares its accounts before its hall, so they outlive it.
  Accounts& _accounts;
  std::function<std::time_t()> _wallTime;
  std::map<int, std::uint16_t> _roomPorts;
  std::map<std::int32_t, std::uint32_t> _loginAddresses;
  std::int32_t _lastPlayer = 0;
};

}  // namespace landlord::server
