// A stepped server, and clients that speak to it frame by frame over real sockets.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <list>

#include "server/Server.h"
#include "server/TestControls.h"
#include "tests/support/TempDir.h"
#include "wire/Encrypt.h"
#include "wire/Frame.h"
#include "wire/PlazaRecords.h"
#include "wire/RoomRecords.h"

namespace landlord::server {

class BareClient {
 public:
  BareClient(Server& server, std::uint16_t port);
  ~BareClient() { hangUp(); }

  // Each of these returns once the server has dealt with it.
  void send(std::optional<wire::Bytes> frame);
  template <wire::Record T>
  void send(wire::Cmd command, const T& record) {
    send(wire::longFrame(command, wire::bytesOf(record)));
  }
  void command(wire::GameCmd command, wire::ByteSpan data = {}) {
    send(wire::gameCommandFrame(command, data));
  }
  void sendRaw(wire::ByteSpan bytes);
  void hangUp();

  /// Reads all that the server has sent so far.
  void catchUp();
  /// The frames since the last call: "main/sub", but "g" and the number for a game message, and for a
  /// snapshot also ":" and its state.
  std::string heard();
  /// The body of the newest frame of that command.
  wire::ByteSpan lastBody(wire::Cmd command);
  template <wire::Record T>
  T last(wire::Cmd command) {
    return wire::read<T>(lastBody(command)).value_or(T{});
  }
  std::string lastServerText();

  bool wasClosed = false;
  std::vector<wire::Snapshot> snapshots;
  std::vector<wire::Chat> chat;

 private:
  std::optional<LinkTraffic> serversEnd();
  void keep(wire::Bytes frame);

  Server& _server;
  int _socket = -1;
  wire::CEncrypt _cipher{1};
  wire::FrameCutter _cutter;
  LinkTraffic _traffic;
  std::deque<wire::Bytes> _frames;
  std::string _heard;
};

class ServerTest : public testing::Test {
 protected:
  static constexpr int kFirstStation = 0;
  static constexpr int kWildStation = 3;
  static constexpr int kTopStation = 5;
  static constexpr const char* kPassword = "s3cret-pw";

  ServerTest() { restart(); }
  void restart();
  TestControls controls() { return TestControls(*_server); }
  void pass(std::chrono::milliseconds time);

  BareClient& connect(std::uint16_t port) { return _clients.emplace_back(*_server, port); }
  BareClient& connectToHall() { return connect(_server->port()); }
  BareClient& signUp(const std::string& name);
  BareClient& logIn(std::int32_t id, const char* password = kPassword);
  std::int32_t newPlayer();
  BareClient& logOnToRoom(std::int32_t id, int station = kFirstStation, const char* password = kPassword);
  /// Logs on, takes a seat and shows the table.
  BareClient& sitDown(std::int32_t id, int station = kFirstStation);

  TempDir _dataDir;
  std::chrono::microseconds _now{};
  std::unique_ptr<Server> _server;
  std::list<BareClient> _clients;
  std::vector<tagGameServer> _rooms;
};

}  // namespace landlord::server
