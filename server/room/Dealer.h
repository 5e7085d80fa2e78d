// Runs one hand in time: deals, takes the players' commands, lets the robots act, and tells everyone.
#pragma once

#include <array>
#include <functional>

#include "server/Stations.h"
#include "server/game/Hand.h"
#include "server/link/Link.h"
#include "server/room/House.h"

namespace landlord::server {

class Dealer {
 public:
  struct Player {
    std::int32_t beans = 0;
    bool isRobot = false;
    /// Null unless the client shows the table; before that it would lose what it is sent.
    Link* link = nullptr;
  };

  struct Events {
    /// The last card has been played, and the scores stand.
    std::function<void(const Hand&)> onScored;
    /// The result has been sent. This may destroy the dealer.
    std::function<void()> onFinished;
  };

  /// Deals at once.
  Dealer(House& house, const Station& station, const std::array<Player, kChairs>& players, Events events);

  const Hand& hand() const { return *_hand; }

  /// The chair's client shows the table from now on, and is brought up to date.
  void attach(int chair, Link& link);
  /// A robot plays for the chair until it is attached again.
  void detach(int chair);
  /// Any frame from a player who had fallen silent gives them their turns back.
  void onSignOfLife(int chair);
  void onCommand(int chair, wire::GameCmd command, wire::ByteSpan data);

 private:
  struct Seat {
    Player player;
    bool isDealing = false;  ///< Its client is still showing the deal.
    bool isSilent = false;
    Timer turn;
    /// When the player's own clock for the current turn runs out, whoever plays for them meanwhile.
    Timers::Time deadline{};
  };

  void deal();
  void onDealShown(int chair);
  void endDealing();
  void advance();
  void startTurn(int chair);
  /// Goes on with the turn that has begun, on the time that the player has left of it.
  void resumeTurn(int chair);
  void decideFor(int chair);

  // Each gives false, and tells nobody, when the hand refuses it.
  bool apply(int chair, wire::GameCmd command, wire::ByteSpan data);
  bool call(int chair, bool wants);
  bool rob(int chair, bool wants);
  bool decideDouble(int chair, std::uint8_t decision);
  bool showCards(int chair);
  bool play(int chair, const CardList& cards);

  void notify(int chair, wire::GameMsg message, wire::ByteSpan data = {});
  void greet(int chair);
  void notifyOthers(int chair, wire::GameMsg message);
  void sendSnapshot(int chair, wire::GameMsg frame = wire::GameMsg::SceneChanged);
  void sendSnapshots();

  House& _house;
  const Station& _station;
  Events _events;
  std::array<Seat, kChairs> _seats;
  FixedDeal _fixed;
  std::optional<Hand> _hand;
  bool _isDealing = false;
  int _redeals = 0;
  Timer _pause;
};

/// The station's game settings, with the doubling of a running hand if there is one.
std::optional<wire::Bytes> configFrame(const Station& station, int chair, const Hand* hand);

}  // namespace landlord::server
