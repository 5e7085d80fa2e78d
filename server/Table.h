// Three chairs of a station: who sits in them, who is ready, and the robots that fill the gaps.
#pragma once

#include <array>
#include <optional>

#include "server/Dealer.h"
#include "server/UserMessages.h"

namespace landlord::server {

class Table {
 public:
  Table(House& house, int station, std::uint16_t number)
      : m_house(house), m_station(station), m_number(number) {}

  int station() const { return m_station; }
  /// Null between hands.
  const Hand* hand() const { return m_dealer ? &m_dealer->hand() : nullptr; }
  /// Those who are away from a running hand included.
  int players() const;
  bool hasRoom() const { return !m_dealer && players() < kChairs; }
  std::optional<int> chairOf(std::int32_t id) const;
  Place placeOf(int chair) const {
    return {m_number, static_cast<std::uint8_t>(chair), m_seats[chair]->status};
  }
  Link* linkOf(int chair) const { return m_seats[chair]->link; }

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
  void seatRobot(int chair);
  void startHand();
  void bookScores(const Hand& hand);
  void finishHand();

  House& m_house;
  int m_station;
  std::uint16_t m_number;
  std::array<std::optional<Seat>, kChairs> m_seats;
  std::optional<Dealer> m_dealer;
  Timer m_robotsTurn;
};

}  // namespace landlord::server
