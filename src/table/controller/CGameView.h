// The table controller: keeps the hand in step with the server, runs the turn clock and auto-play, and checks
// and sends the player's decisions. Without a screen it does all of that and draws nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "net/GameEvents.h"
#include "rules/DudovOvaroverErove.h"
#include "table/controller/HandRecords.h"

namespace landlord {

class SceneNetGame;

/// What the one turn clock is counting.
enum TimerId {
  kTimerOwnPlay = 31,
  kTimerStart = 32,  ///< Until a player who is not ready has to leave.
  kTimerOwnCall = 33,
  kTimerOwnRob = 34,
  kTimerOtherPlay = 35,
  kTimerOtherCall = 37,
  kTimerOtherRob = 38,
  kTimerDouble = 47,
};

/// A value that no wild card takes.
inline constexpr int kNoReading = 225;

/// What `getFleeChair` answers when nobody fled.
inline constexpr int kNobodyFled = 255;

enum SortType { kSortByValue = 0, kSortByGroups = 1 };
enum ModifyMode { kModifyTap = 0, kModifySweep = 1 };

class CGameView : public GameEvents {
 public:
  /// The first call also registers it with the dispatcher.
  static CGameView* getGameView();

  // From the server.

  /// Takes over a snapshot and shows it. One that finds the player without a chair is dropped.
  void OnSceneChanged(const wire::Snapshot& snapshot) override;
  /// A notification about `chair`. One with an impossible chair or too short a body is dropped.
  void OnGameMessage(uint8_t chair, wire::GameMsg message, wire::ByteSpan body) override;

  /// Forgets the shared state between hands; the seats stay until the next snapshot.
  void clear();
  /// The next room list will not return to this table by itself.
  static void forgetRoomToReturnTo();
  void HandleAfterSceneChanged();
  /// Offers the decisions that the state leaves to the player.
  void ShowAllButtons();
  void HideAllButtons();
  /// The bidding is over: its badges go, and the landlord, the bottom cards and the wild card show.
  void showLandlord();

  // Questions.

  bool isPlaying() const;
  bool isBidOrRob() const;
  bool isFaPaiOver() const { return m_sEnvironment.bDealDone; }
  /// A hand runs and it is the own turn, to call, rob or play.
  bool IsMeOutCard() const { return isPlaying() && isMyTurn(); }
  bool isFreeLead() const;
  /// The previous player's last play, or else the next player's; without cards when there is neither.
  const CARD_SUIT& playToBeat() const;
  /// An empty seat for anything but a chair.
  const SuperLandlordPlayer& player(int chair) const;
  SSlandlordCard getLaizi() const { return m_sEnvironment.sLaiziCard; }
  int getDifen() const;
  bool meIsLord() const;
  int getLogicPlayerBeiShu(int chair) const;
  bool isChunTian() const;
  bool isWin() const { return player(m_myChair).bWin; }
  /// The seat (not the chair) of the first player who fled.
  int getFleeChair() const;
  bool isMingPai(int seat) const;
  /// Replaces `cards` by the first `count` of the own hand.
  void getHoldCardByCardCount(CardList& cards, int count) const;

  // Decisions.

  void OnBtnStart();
  /// 3 calls, 0 declines.
  void SendBidInfo(int bid);
  /// Declines instead when the player cannot afford it, as does `OnButtonSuperJiabang`.
  void OnButtonRob();
  void OnButtonRobpass();
  void OnButtonJiabang();
  void OnButtonSuperJiabang();
  void OnButtonNotJiabang();
  void OnButtonMingpai();
  void OnButtonPass();
  /// Stops the clock and withdraws the offer, so that a slow answer cannot bring a second decision.
  void endDecision();
  /// For a turn that a link which is gone offered: no key may decide, hint or play on it, and only the next
  /// snapshot offers it again.
  void dropOwnTurn();

  // Playing the selection.

  /// True when the play was sent; false when it was refused or waits for the wild-card chooser.
  bool OnBtnOutcard();
  /// The same for a selection whose wild card has its value.
  bool OnBtnOutcard_Step2();
  /// Gives the selection's first wild card the value that it stands for. True when the chooser has to decide.
  bool ConfirmGuidCard(CardList& selection, const CARD_SUIT& toBeat);
  /// The chooser's first row, with the question that it was asked: the wild card at its face value, or
  /// the first reading.
  void OnButtonPaiXingChoose0(PaiXingChooseType type);
  /// Its second row: the four cards' bomb, or the second reading.
  void OnButtonPaiXingChoose1(PaiXingChooseType type);

  // Help.

  /// Puts a play that beats the table into the selection, a bigger one each time; passes when there is none.
  void OnBtnTip();
  /// Whether the hand can beat the table, and with what.
  bool TipCanOutCard(CardList& play);
  /// Prepares the hints of a hand with a wild card, each beating the one before, and counts them.
  int GuidCardChanged(const CARD_SUIT& toBeat);
  void CleanGuidCardData();
  /// Completes touched cards into a play. True when `cards` were replaced.
  bool GetModifyCard(CardList& cards, int mode);

  void switchSort();
  void OnButtonPaixu() { setSortType(kSortByGroups); }
  void OnButtonSort() { setSortType(kSortByValue); }
  void refleshLeftCard();

  // The turn clock. Starting one replaces the one that runs.

  /// At a chair, or at `LayerTimer::kCurrentChair`.
  void SetTimer(TimerId id, int seconds, int chair, bool visible);
  /// Stops the clock, whatever it counts.
  void KillTimer();
  // The turn clocks of the own player and of the others, at the seat to act.
  void StartOutCardTimeCount();
  void StartOutCardTimeCountOher();
  void StartBidTimeCount();
  void StartBidTimeCountOther();
  void StartRobTimeCount();
  void StartRobTimeCountOther();
  void StartGameTimeCount();
  void KillGameTimeCount();
  /// From the clock: each second that it counts down, and then each second after it has run out.
  void OnTimerPerSecond(int id, int secondsLeft);
  void OnTimer(int id);

  bool GetAutoPlay() const { return m_bAutoPlay; }
  void OnButtonAutoOut() { m_bAutoPlay = true; }
  void OnBtnAutoCancel() { m_bAutoPlay = false; }

  /// The table screen while there is one.
  SceneNetGame* _pUI = nullptr;
  int m_myChair = kNoChair;
  SEnvironment m_sEnvironment;
  SGameEndInfor m_sGameEndInfor;
  std::array<SuperLandlordPlayer, kChairCount> m_cPlayers{SuperLandlordPlayer(0), SuperLandlordPlayer(1),
                                                          SuperLandlordPlayer(2)};
  Server_Config m_sServerConfig;
  DudovOvaroverErove m_cLogic;
  /// The selection: the cards that the player is about to play.
  CardList m_lstReadyOutCards;
  SortType m_nSortType = kSortByValue;

 private:
  CGameView();

  bool isMyTurn() const;
  /// Only while `m_myChair` is a chair, as it is on the own turn and while a snapshot is applied.
  SuperLandlordPlayer& me() { return m_cPlayers[m_myChair]; }
  const CardList& myCards() const { return player(m_myChair).m_lstHoldCards; }
  void multiply(int factor);
  void sortHand();
  void setSortType(SortType type);

  // Showing a snapshot. These need the screen.
  void showSeats();
  void startDeal();
  void showTrick();
  void soundLowCardsAlarm();
  void showResult();
  void offerCall();
  void offerRob();
  void offerDouble();
  void showPlayState();
  void offerPlay(bool leads);

  void onDecided(int chair, wire::GameMsg message);
  void onRedeal();
  void onDoubled(int chair, std::uint8_t decision);
  void onConfig(const Server_Config& config);

  /// Tells the player `refusal` when paying would take the beans below the room's floor.
  bool canAfford(int cost, const char* refusal);
  void sendDouble(std::uint8_t decision);

  bool resolveWildCard();
  void closeChooser();
  void playReading(int value);
  bool takePlayFromHand(CARD_SUIT& play);
  void sendPlay(const CARD_SUIT& play);

  bool holdsWildCard() const;
  bool findHint(CardList& prepared, CardList& hint) const;
  bool hasWildCardHints();
  bool completeTap(const CardList& tapped, CardList& play);
  bool findStraightAround(const CardList& tapped, CardList& play);

  /// `KillTimer` without its log lines.
  void killTimer();
  void startTurnClock(TimerId id, int seconds);
  void onPlayTimeOver();
  void onPlaySecond();
  void onStartSecond(int secondsLeft);
  void leadSmallestCard();

  CardList m_lstNextTip;     ///< What the next hint shows; empty to start from the smallest play.
  CardList m_lstNextCanOut;  ///< The same for `TipCanOutCard`.
  /// The hints of a hand with a wild card, each beating the one before, and the one that the next shows.
  std::array<CARD_SUIT, 15> m_sGuidTips;
  int m_nGuidTipCount = 0;
  int m_nGuidTipIndex = 0;

  /// The selection while the wild-card chooser asks about it.
  std::optional<CardList> _chooserSelection;
  /// The first and the second reading of its wild card.
  std::array<int, 2> m_cbGuidValue{kNoReading, kNoReading};
  /// The value of the three others when the wild card may make them a bomb.
  int m_cbTripleGuidValue = kNoReading;

  std::array<stPlayAlarm, kChairCount> m_stPlayAlarm;
  bool m_bAutoPlay = false;
  bool m_bRobotTable = false;
};

}  // namespace landlord
