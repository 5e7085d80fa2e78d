// What the client knows about the hand being played. Every array is indexed by the server's chair number.
#pragma once

#include <array>
#include <cstdint>

#include "core/Seats.h"
#include "rules/Card.h"
#include "wire/GameRecords.h"

namespace landlord {

constexpr bool IsValidChair(int chair) {
  return isChair(chair);
}

/// The state of the hand that all three players share. A trick runs from a free lead until two have passed.
struct SEnvironment {
  using PerChair = std::array<std::uint8_t, kChairCount>;

  void Clear() { *this = {}; }

  int nGameState = enGame_Free;
  int nMultiple = 1;
  std::uint8_t cbRoundChair = kNoChair;  ///< Who opened the trick.
  std::uint8_t cbRoundHasOut = 0;        ///< Not 0 once the trick holds a play.
  std::uint8_t cbLastOutChair = kNoChair;
  std::uint8_t cbCurrOutCard = kNoChair;  ///< Whose turn it is.
  std::uint8_t cbLandlordChair = kNoChair;
  std::uint8_t cbFirstOut = 0;  ///< Not 0 on the hand's first turn to play.
  PerChair cbCallState{wire::kUndecided, wire::kUndecided, wire::kUndecided};
  PerChair cbRobMark{1, 1, 1};  ///< A rob badge shows only while this is undecided.
  bool bDealDone = false;       ///< The client's own: the deal has been shown.
  SSlandlordCard sLaiziCard;    ///< Invalid in a hand without wild cards.
  CardList lstDiPai;

  // Carried from the snapshot and never interpreted.
  std::int32_t dwSceneValue = 0;
  std::int32_t dwSceneValue2 = 0;
  std::uint8_t cbSceneChair = kNoChair;
  SSlandlordCard sSceneCard;
  std::array<CardList, kChairCount> lstSceneCards;
};

/// One seat of the hand.
struct SuperLandlordPlayer {
  explicit SuperLandlordPlayer(int chair = kNoChair) : cbChair(static_cast<std::uint8_t>(chair)) {}

  void Clear() { *this = SuperLandlordPlayer(cbChair); }
  void InitWhenSetStart() { Clear(); }
  /// What doubling made of this seat's stake: 1, 2 or 4.
  int doubleFactor() const {
    return cbDoubleState == wire::kDouble || cbDoubleState == wire::kSuperDouble ? cbDoubleState : 1;
  }

  std::uint8_t cbChair;
  std::uint8_t cbDoubleState = wire::kDoubleUndecided;
  std::uint8_t cbRobState = wire::kUndecided;
  bool bWin = false;
  bool bFlee = false;
  bool bPass = false;  ///< In the current trick.
  bool bMingPai = false;
  std::int32_t nScore = 0;
  std::int32_t nMatchScore = 0;
  std::int32_t nBeanCost = 0;
  CARD_SUIT sLastOut;       ///< In the current trick.
  CardList m_lstHoldCards;  ///< Of another seat, only as far as the server reveals them.

  // Carried from the snapshot and never interpreted.
  std::uint8_t cbSceneFlag1 = 0;
  std::uint8_t cbSceneFlag2 = 0;
  CardList lstSceneCards;
};

/// Whether a seat's low-cards alarm has sounded in this hand.
struct stPlayAlarm {
  bool bPlayed = false;
};

/// Which question the wild-card chooser asks.
enum PaiXingChooseType {
  PaiXing_FourCards = 0,  ///< Three of a value and a wild card: a triple with one, or a bomb?
  PaiXing_General = 1,
};

}  // namespace landlord
