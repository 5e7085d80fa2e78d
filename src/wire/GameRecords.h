// The records of a hand: the table snapshot, the play, and the bodies of the game's notifications and
// commands (whose numbers are in wire/Commands.h). Arrays are indexed by the server's chair.
#pragma once

#include "wire/Bytes.h"
#include "wire/Commands.h"

#include <array>

namespace landlord {

enum enGameState : uint8_t {
  enGame_Bid = 2,
  enGame_Rob = 3,
  enGame_Double = 4,
  enGame_OutCard = 5,
  enGame_LastOutCard = 6,
  enGame_End = 7,
  enGame_Free = 8,
};

namespace wire {

inline constexpr size_t kChairs = 3;
inline constexpr uint8_t kNoChair = 225;

// The decisions, as commands, notifications and the snapshot carry them.
inline constexpr uint8_t kUndecided = 225;  ///< of a call or a rob
inline constexpr uint8_t kBidPass = 0;
inline constexpr uint8_t kBidCall = 3;
inline constexpr uint8_t kRobPass = 2;
inline constexpr uint8_t kRob = 3;
inline constexpr uint8_t kDoubleUndecided = 1;
inline constexpr uint8_t kDouble = 2;
inline constexpr uint8_t kNoDouble = 3;
inline constexpr uint8_t kSuperDouble = 4;

/// The data of `GameCmd::ClientVersion`.
inline constexpr uint32_t kClientVersion = 917533;

}  // namespace wire

/// The room's game settings. Times are seconds, costs beans.
struct [[gnu::packed]] Server_Config {
  uint16_t wCallTime = 0;
  uint16_t wRobTime = 0;
  uint16_t wDoubleTime = 0;
  uint16_t wOutCardTime = 0;
  uint16_t wBaseScore1 = 1;  ///< the base score is the product of the two
  uint16_t wBaseScore2 = 0;
  uint16_t wSuperDoubleCost = 0;
  uint16_t wRobGold = 0;
  uint8_t cbInitDouble[wire::kChairs] = {wire::kDoubleUndecided, wire::kDoubleUndecided,
                                         wire::kDoubleUndecided};
  uint8_t unused = 0;
};
static_assert(sizeof(Server_Config) == 20);

/// The factors that made up a hand's multiple; 1 where one did not apply.
struct [[gnu::packed]] SGameEndInfor {
  uint8_t cbRobMultiple[wire::kChairs] = {1, 1, 1};     ///< shown as their product
  uint8_t cbDoubleMultiple[wire::kChairs] = {1, 1, 1};  ///< 2 doubled, 4 super-doubled
  uint8_t cbMingPaiMultiple = 1;
  uint8_t unused1[3] = {1, 1, 1};
  uint8_t cbBombMultiple = 1;  ///< 2 to the power of the bombs played
  uint8_t cbSpring = 1;        ///< kSpring, or 1
  uint8_t cbAntiSpring = 1;    ///< kAntiSpring, or 1
  uint8_t unused2[2] = {1, 1};

  static constexpr uint8_t kSpring = 4;
  static constexpr uint8_t kAntiSpring = 2;

  void Clear() { *this = {}; }
};
static_assert(sizeof(SGameEndInfor) == 15);

struct [[gnu::packed]] Ruby_Tip_MatchTime {
  uint8_t cbOutsideMatchTime = 0;  ///< 0: it is match time now
};

/// Whether others may watch: a whole game command, which goes as the payload of `Main::Game`.
struct [[gnu::packed]] ENABLE_LOOK_ON {
  uint8_t cbGameCmd = static_cast<uint8_t>(wire::GameCmd::EnableLookOn);
  uint8_t cbAllow = 0;
  uint32_t dwCount = 0;  ///< of the user ids that would follow; the client names none

  /// The bytes that it takes with its user ids.
  size_t GetSize() const { return sizeof *this + (dwCount > 0 ? dwCount * sizeof(uint32_t) : 0); }
};
static_assert(sizeof(ENABLE_LOOK_ON) == 6);

struct [[gnu::packed]] VERSION_STRUCT {
  uint32_t dwVersion[3] = {1, 2, 0};
};
static_assert(sizeof(VERSION_STRUCT) == 12);

namespace wire {

/// Decoders do not judge cards: a hidden one is (0, 0), and a peer may send anything.
struct [[gnu::packed]] Card {
  uint8_t cbValue = 0;
  uint8_t cbColor = 0;

  bool operator==(const Card&) const = default;
};

/// On the wire a count byte and the cards, so the encoders take the first 255 at most.
using Cards = std::vector<Card>;

/// The data of `GameCmd::OutCard`, and a seat's last play in the snapshot.
struct Play {
  static constexpr uint8_t kNoType = 0xFF;

  uint8_t cbSuitType = kNoType;
  Cards cards;  ///< main group first; a wild card has colour 5 and the value it stands for

  bool operator==(const Play&) const = default;
};

struct SnapshotSeat {
  uint8_t cbSceneFlag1 = 0;  ///< not interpreted
  uint8_t bMingPai = 0;
  uint8_t cbSceneFlag2 = 0;  ///< not interpreted
  uint8_t bPass = 0;         ///< passed in the current trick
  uint8_t bWin = 0;
  uint8_t bFlee = 0;
  uint8_t cbRobState = kUndecided;
  int32_t nScore = 0;
  int32_t nMatchScore = 0;
  int32_t nBeanCost = 0;
  Play sLastOut;
  Cards lstSceneCards;  ///< not interpreted
  Cards lstHoldCards;
};

/// The whole state of a hand, as one chair may see it. The server sends it after every change.
struct Snapshot {
  uint8_t nGameState = enGame_Free;
  uint8_t cbRoundChair = kNoChair;  ///< who opened the trick
  uint8_t cbRoundHasOut = 0;        ///< something has been played in it
  int32_t dwSceneValue = 0;         ///< not interpreted
  int32_t nMultiple = 1;
  uint8_t cbLastOutChair = kNoChair;
  uint8_t cbCurrOutCard = kNoChair;  ///< whose turn it is
  uint8_t cbLandlordChair = kNoChair;
  uint8_t cbSceneChair = kNoChair;  ///< not interpreted
  int32_t dwSceneValue2 = 0;        ///< not interpreted
  Card sSceneCard;                  ///< not interpreted
  Card sLaiziCard;                  ///< value 0: no wild card
  std::array<uint8_t, kChairs> cbCallState = {kUndecided, kUndecided, kUndecided};
  std::array<uint8_t, kChairs> cbRobMark = {1, 1, 1};  ///< a chair's rob badge shows only while this is 225
  SGameEndInfor sGameEndInfor;
  Cards lstDiPai;
  std::array<Cards, kChairs> lstSceneCards;  ///< not interpreted
  std::array<SnapshotSeat, kChairs> seats;
  uint8_t cbFirstOut = 0;  ///< the hand's first play turn
};

/// The data of the three snapshot frames, the four unread bytes before the body included.
Bytes encode(const Snapshot& snapshot);
Bytes encode(const Play& play);

/// None when the data is shorter than its counts demand. Further bytes are ignored.
std::optional<Snapshot> decodeSnapshot(ByteSpan data);
std::optional<Play> decodePlay(ByteSpan data);

}  // namespace wire
}  // namespace landlord
