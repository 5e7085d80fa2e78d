// The referee of one hand, from the first call to the scores. It knows nothing of links or time.
#pragma once

#include <array>
#include <cstdint>

#include "server/game/Deal.h"
#include "wire/GameRecords.h"

namespace landlord::server {

CardList fromWire(const wire::Cards& cards);
wire::Cards toWire(const CardList& cards);

/// In beans.
struct Stakes {
  int baseScore = 0;
  int robCost = 0;
  int superDoubleCost = 0;
};

/// A decision that is out of turn or against the rules gives false and changes nothing.
class Hand {
 public:
  /// The viewer from whom nothing is hidden.
  static constexpr int kReferee = -1;

  Hand(Deal deal, Stakes stakes, std::array<std::int32_t, kChairs> beans);

  /// `enGame_Free` once all three have declined to call.
  enGameState state() const { return static_cast<enGameState>(_open.nGameState); }
  /// Whether a decision of this chair is due.
  bool awaits(int chair) const;
  bool canPay(int chair, int cost) const { return purse(chair) >= cost; }

  bool call(int chair, bool wants);
  bool rob(int chair, bool wants);
  /// `wire::kDouble`, `kNoDouble` or `kSuperDouble`. Only the two farmers decide, in any order.
  bool decideDouble(int chair, std::uint8_t decision);
  bool showCards(int chair);
  /// Once both farmers have decided.
  void beginPlay();
  /// The last play scores the hand.
  bool play(int chair, const CardList& cards);
  bool pass(int chair);
  /// From the last play to the result, which turns every card up.
  void showResult() { _open.nGameState = enGame_End; }

  /// What every player knows. The hands in it are empty.
  const wire::Snapshot& open() const { return _open; }
  /// The hand as that chair may see it.
  wire::Snapshot snapshotFor(int viewer) const;
  /// Sorted.
  const CardList& cards(int chair) const { return _deal.hands[chair]; }
  /// Cleared on a free lead.
  const CARD_SUIT& toBeat() const { return _toBeat; }
  /// Who made that play.
  int trickHolder() const { return _trickHolder; }
  std::uint8_t doubling(int chair) const { return _doubling[chair]; }

 private:
  bool isTurn(enGameState state, int chair) const {
    return _open.nGameState == state && _open.cbCurrOutCard == chair;
  }
  std::int64_t purse(int chair) const { return std::int64_t{_beans[chair]} + _open.seats[chair].nBeanCost; }
  void offerRobAfter(int chair);
  void crownLandlord();
  bool usesWildCardsFairly(const CardList& cards) const;
  void countSpring(bool landlordWon);
  void score(bool landlordWon);

  Deal _deal;
  Stakes _stakes;
  std::array<std::int32_t, kChairs> _beans;
  wire::Snapshot _open;
  int _caller = wire::kNoChair;
  int _claimant = wire::kNoChair;  ///< The last to call or rob.
  std::array<std::uint8_t, kChairs> _doubling;
  std::array<int, kChairs> _playsMade = {};
  CARD_SUIT _toBeat;
  int _trickHolder = wire::kNoChair;
};

}  // namespace landlord::server
