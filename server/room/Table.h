// Three chairs of a station: who sits in them, who is ready, and the robots that fill the gaps.
#pragma once

#include <array>
#include <optional>

#include "server/room/Dealer.h"
#include "server/room/UserMessages.h"

namespace landlord::server {

class Table {
 public:
  Table(House& house, int station, std::uint16_t number)
      : _house(house), _station(station), _number(number) {}

  int station() const { return _station; }
  /// Null between hands.
  const Hand* hand() const { return _dealer ? &_dealer->hand() : nullptr; }
  /// Those who are away from a running hand included.
  int players() const;
  bool hasRoom() const { return !_dealer && players() < kChairs; }
  std::optional<int> chairOf(std::int32_t id) const;
  Place placeOf(int chair) const {
    return {_number, static_cast<std::uint8_t>(chair), _seats[chair]->status};
  }
  Link* linkOf(int chair) const { return _seats[chair]->link; }

  /// Seats a player at a table that has room. A robot gives up its chair if need be.
  void seat(const Account& account, Link& link);
  /// Gives a player who was away the chair back.
  void readmit(int chair, Link& link);
  /// Frees the chair, or leaves it to a robot until the running hand is over. The leaver is told nothing.
  void leave(int chair);

  void onReady(int chair);
  void onSignOfLife(int chair);
  void onGameCommand(int chair, wire::GameCmd command, wire::ByteSpan data);
  /// The text is GBK.
  void onChat(int chair, std::string_view text);
  /// Tells everyone the chair's beans as the account has them now.
  void refreshScore(int chair);

 private:
  struct Seat {
    Account account;
    bool isRobot = false;
    Link* link = nullptr;  ///< Null for a robot, and for a player who is away.
    bool showsTable = false;
    bool wasHeard = false;  ///< Since the table last began to wait for this player.
    wire::UserStatus status = wire::kUserSeated;
  };

  template <class Predicate>
  std::optional<int> findChair(Predicate matches) const;

  void introduceTableTo(int chair);
  void announce(int chair);
  void vacate(int chair);
  void setStatus(int chair, wire::UserStatus status);
  void broadcast(const std::optional<wire::Bytes>& frame, std::optional<int> except = std::nullopt);

  void carryOn();
  void dropSilentPlayers();
  void seatRobot(int chair);
  void startHand();
  void bookScores(const Hand& hand);
  void finishHand();

  House& _house;
  int _station;
  std::uint16_t _number;
  std::array<std::optional<Seat>, kChairs> _seats;
  std::optional<Dealer> _dealer;
  /// From the end of a hand to the start of the next: the players' results may still be up.
  bool _isAfterHand = false;
  Timer _nextStep;
};

}  // namespace landlord::server
