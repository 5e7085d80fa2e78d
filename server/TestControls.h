// What a test may do to a server, and learn from it, behind the client's back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Card.h"
#include "server/FixedDeal.h"
#include "wire/GameRecords.h"

namespace landlord::server {

class Server;

enum class LinkKind { Hall, Room };

enum class LinkFault {
  Drop,     ///< The server closes the link.
  Silence,  ///< The link stays open, but nothing passes either way.
};

/// The server's truth about one player.
struct PlayerTruth {
  std::int32_t id = 0;
  std::string nickname;
  int faceId = 0;
  std::int32_t beans = 0;
  int wins = 0;
  int losses = 0;
  /// `wire::kNoChair` while not seated.
  int chair = wire::kNoChair;
  /// Sorted; empty while no hand runs.
  CardList cards;
  /// The running hand with every card face up.
  std::optional<wire::Snapshot> hand;
};

/// A cheap handle; works on a stepped server and on one that runs in the background.
class TestControls {
 public:
  /// In place of a player's id: whoever logged in to the hall last.
  static constexpr std::int32_t kLastPlayer = 0;

  explicit TestControls(Server& server) : _server(server) {}

  /// Queues a deal; each deal or redeal at any table takes the oldest. False when no deck can give it.
  bool fixNextDeal(const FixedDeal& deal);
  /// The chair of the first player at each new table; 0 until set.
  void setFirstChair(int chair);
  /// The client learns of it with its next login, score or bean refresh. False for an unknown player.
  bool setBeans(std::int32_t beans, std::int32_t player = kLastPlayer);

  // These act on the newest open link of the kind, and give false when there is none.

  /// Sends a frame from one of the builders of wire/Frame.h. False too while the client has not spoken yet.
  bool send(LinkKind kind, const std::optional<wire::Bytes>& frame);
  /// Sends bytes as they are, past the cipher. Half a frame stays in flight until the link is dropped.
  bool sendRaw(LinkKind kind, wire::ByteSpan bytes);
  /// Breaks the link once the server has sent `afterFrames` more frames on it.
  bool breakLink(LinkKind kind, LinkFault fault, int afterFrames = 0);
  /// The same for the next link of the kind that a client opens.
  void breakNextLink(LinkKind kind, LinkFault fault, int afterFrames = 0);
  /// Keeps the server's answers on the link, as a slow line would, until `held` is false again; the
  /// client's frames still arrive and are served.
  bool holdLink(LinkKind kind, bool held);

  /// The deciphered frames that clients sent, on any link, since the call before. The first call starts
  /// the recording.
  std::vector<wire::Bytes> takeReceivedFrames();

  std::optional<PlayerTruth> player(std::int32_t id = kLastPlayer);
  int openLinks(LinkKind kind);
  /// How many of the faults asked for above have struck.
  int linksBroken();
  /// Hands that reached their result.
  int handsFinished();
  /// Game commands that were out of turn or against the rules.
  int commandsRefused();

 private:
  Server& _server;
};

}  // namespace landlord::server
