// The stand-in server without its sockets, in memory and on a clock of its own.
#pragma once

#include <list>

#include "server/Services.h"

namespace landlord::fuzz {

class BareServer {
 public:
  static constexpr const char* kPassword = "password";
  static constexpr int kWildStation = 3;

  /// Both ends of a link.
  struct Client {
    server::Link link;
    wire::CEncrypt cipher{1};
    /// Deciphered.
    std::vector<wire::Bytes> heard;
    wire::FrameCutter cutter;
    bool isGone = false;
  };

  explicit BareServer(uint64_t seed);

  /// To a station, or to `server::Link::kHall`. The client lives as long as the server.
  Client& connect(int station);
  void send(Client& client, std::optional<wire::Bytes> frame);
  void sendRaw(Client& client, wire::ByteSpan bytes);
  void hangUp(Client& client);
  void pass(std::chrono::seconds time);

  /// Registers a player, who then sits at that station and is ready.
  Client& seatNewPlayer(int station);

  server::Services& services() { return _services; }

 private:
  void flush();

  std::chrono::microseconds _now{};
  std::list<Client> _clients;
  server::Services _services;
};

std::optional<wire::Bytes> registerFrame(std::string_view account);
std::optional<wire::Bytes> roomLogonFrame(int32_t id);

}  // namespace landlord::fuzz
