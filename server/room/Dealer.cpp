/*
 * Carries a hand from the deal to its result. The hand itself judges each decision; the code here
 * adds time and messages. `_pause` times the stretches between phases, and each seat's `turn`
 * times a decision. Commands from clients and turns that run out end in the same methods, such as
 * `call` and `play`, which ask the hand, send a notice where one is due and go on to `advance`.
 * That method stops the turns, sends snapshots and starts the turns that the hand now awaits.
 * Doubling is the exception, as several chairs may be deciding at once.
 */
#include "server/room/Dealer.h"

#include <algorithm>
#include <utility>

#include "server/game/Robot.h"

namespace landlord::server {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;
using wire::GameCmd;
using wire::GameMsg;

constexpr seconds kCallTime = 15s;
constexpr seconds kRobTime = 15s;
constexpr seconds kDoubleTime = 10s;
constexpr seconds kPlayTime = 30s;
/// A client decides by itself a second after its clock has run out. The server steps in only later.
constexpr seconds kGrace = 4s;

constexpr seconds kLongestDeal = 10s;
constexpr milliseconds kShortestDeal = 200ms;
constexpr milliseconds kRedealPause = 2000ms;
constexpr milliseconds kPauseBeforePlay = 1200ms;
constexpr milliseconds kPauseBeforeResult = 2200ms;
constexpr milliseconds kQuickestRobot = 900ms;
constexpr milliseconds kSlowestRobot = 1600ms;
/// Slower than a robot, so that a player who comes back still finds cards in the hand.
constexpr milliseconds kStandInPause = 2500ms;
constexpr int kRedealsBeforeStandInCalls = 3;

seconds timeToDecide(enGameState state) {
  switch (state) {
    case enGame_Bid: return kCallTime;
    case enGame_Rob: return kRobTime;
    case enGame_Double: return kDoubleTime;
    default: return kPlayTime;
  }
}

}  // namespace

std::optional<wire::Bytes> configFrame(const Station& station, int chair, const Hand* hand) {
  Server_Config config;
  // The client is told the plain times. `kGrace` stays out, so that its own clock runs out before
  // the server's.
  config.wCallTime = kCallTime.count();
  config.wRobTime = kRobTime.count();
  config.wDoubleTime = kDoubleTime.count();
  config.wOutCardTime = kPlayTime.count();
  config.wBaseScore2 = station.baseScore;
  config.wSuperDoubleCost = station.stakes().superDoubleCost;
  config.wRobGold = station.stakes().robCost;
  for (int other = 0; hand && other < kChairs; ++other) config.cbInitDouble[other] = hand->doubling(other);
  return wire::gameMessageFrame(chair, GameMsg::Config, wire::bytesOf(config));
}

Dealer::Dealer(House& house, const Station& station, const std::array<Player, kChairs>& players,
               Events events)
    : _house(house), _station(station), _events(std::move(events)) {
  for (int chair = 0; chair < kChairs; ++chair) _seats[chair].player = players[chair];
  deal();
}

void Dealer::attach(int chair, Link& link) {
  _seats[chair].player.link = &link;
  _seats[chair].isSilent = false;
  _seats[chair].isDealing = _isDealing;
  greet(chair);
  resumeTurn(chair);
}

void Dealer::detach(int chair) {
  _seats[chair].player.link = nullptr;
  // A client that has gone can no longer report the deal as shown, and the table would wait out
  // `kLongestDeal` for it.
  if (_isDealing) return onDealShown(chair);
  resumeTurn(chair);
}

void Dealer::onSignOfLife(int chair) {
  if (std::exchange(_seats[chair].isSilent, false)) startTurn(chair);
}

void Dealer::deal() {
  _fixed = {};
  if (!_house.fixedDeals.empty()) {
    _fixed = std::move(_house.fixedDeals.front());
    _house.fixedDeals.pop_front();
  }
  std::array<std::int32_t, kChairs> beans;
  std::ranges::transform(_seats, beans.begin(), [](const Seat& seat) { return seat.player.beans; });
  _hand.emplace(*dealCards(_fixed, _station.withWildCards, _house.dice), _station.stakes(), beans);

  _isDealing = true;
  bool isWatched = false;
  for (int chair = 0; chair < kChairs; ++chair) {
    _seats[chair].isDealing = _seats[chair].player.link != nullptr;
    isWatched |= _seats[chair].isDealing;
    if (_redeals == 0)
      greet(chair);
    else
      sendSnapshot(chair);
  }
  // Done after the loop above, so that each client has its scene before it hears of shown cards.
  for (int chair = 0; chair < kChairs; ++chair)
    if (_seats[chair].player.isRobot && _fixed.robotShows[chair]) showCards(chair);
  // This is the upper bound: clients that all report earlier end the deal through `onDealShown`.
  // With nobody watching, no report will come, and the deal lasts 200 ms.
  _pause.start(_house.timers, isWatched ? kLongestDeal : kShortestDeal, [this] { endDealing(); });
}

void Dealer::onDealShown(int chair) {
  _seats[chair].isDealing = false;
  if (_isDealing) {
    if (std::ranges::none_of(_seats, &Seat::isDealing)) endDealing();
  } else if (_hand->state() == enGame_Bid) {
    sendSnapshot(chair);  // A client that came in late has shown the deal by itself.
  }
}

void Dealer::endDealing() {
  _isDealing = false;
  // The last client may have ended the deal early, and the timer would otherwise end it a second
  // time.
  _pause.stop();
  advance();
}

void Dealer::advance() {
  for (Seat& seat : _seats) seat.turn.stop();
  if (_hand->state() == enGame_Free) {
    notify(0, GameMsg::Redeal);
    // Counted before the next deal, which then sends the clients a snapshot in place of a second
    // greeting.
    ++_redeals;
    return _pause.start(_house.timers, kRedealPause, [this] { deal(); });
  }

  sendSnapshots();
  for (int chair = 0; chair < kChairs; ++chair) startTurn(chair);
  if (_hand->state() != enGame_LastOutCard) return;
  _events.onScored(*_hand);
  // The callback keeps its own copy of `onFinished`, since the one in `_events` goes when the
  // dealer is destroyed. For the same reason nothing may follow that call.
  _pause.start(_house.timers, kPauseBeforeResult, [this, onFinished = _events.onFinished] {
    _hand->showResult();
    sendSnapshots();
    onFinished();
  });
}

void Dealer::startTurn(int chair) {
  if (_isDealing || !_hand->awaits(chair)) return;
  // A bid gets 15 + 4 = 19 s, a play 30 + 4 = 34 s.
  _seats[chair].deadline = _house.timers.now() + timeToDecide(_hand->state()) + kGrace;
  resumeTurn(chair);
}

// Coming and going does not lengthen a turn: a link taken over again and again would hold up the table.
void Dealer::resumeTurn(int chair) {
  if (_isDealing || !_hand->awaits(chair)) return;
  Seat& seat = _seats[chair];
  // The deadline stays as `startTurn` set it. A player who leaves 10 s into a 34 s turn and is
  // back 2 s later has 22 s left; past the deadline the wait is zero.
  auto wait = std::max(std::chrono::duration_cast<milliseconds>(seat.deadline - _house.timers.now()),
                       milliseconds::zero());
  if (seat.player.isRobot)
    wait = milliseconds(_house.dice.between(kQuickestRobot.count(), kSlowestRobot.count()));
  else if (seat.isSilent || !seat.player.link)
    wait = kStandInPause;
  seat.turn.start(_house.timers, wait, [this, chair] {
    _seats[chair].isSilent = true;
    decideFor(chair);
  });
}

// A robot that stands in for a player plays their cards, but raises no stakes with their beans. It calls
// only where a table of absent players would otherwise be dealt to for ever.
void Dealer::decideFor(int chair) {
  const bool isRobot = _seats[chair].player.isRobot;
  const CardList& cards = _hand->cards(chair);
  switch (_hand->state()) {
    case enGame_Bid:
      call(chair, isRobot ? _fixed.robotBids[chair].value_or(Robot::wantsToCall(cards, _redeals))
                          : _redeals >= kRedealsBeforeStandInCalls);
      break;
    case enGame_Rob: rob(chair, isRobot && _fixed.robotBids[chair].value_or(Robot::wantsToRob(cards))); break;
    case enGame_Double:
      // The turn timer is spent by now. If the hand refuses the robot's choice, declining still
      // gives it an answer, or the table would wait on.
      if (!isRobot || !decideDouble(chair, _fixed.robotDoubles[chair].value_or(Robot::chooseDoubling(cards))))
        decideDouble(chair, wire::kNoDouble);
      break;
    default:
      const bool mustPass = isRobot && _fixed.robotsAlwaysPass && _hand->open().cbRoundHasOut;
      play(chair, mustPass ? CardList() : Robot::choosePlay(Robot::viewOf(*_hand, chair)));
  }
}

void Dealer::onCommand(int chair, GameCmd command, wire::ByteSpan data) {
  if (apply(chair, command, data)) return;
  ++_house.commandsRefused;
  // The client may have run ahead. In any other state a snapshot would replay the deal, the reveal or the
  // end.
  const enGameState state = _hand->state();
  if (!_isDealing && (state == enGame_Bid || state == enGame_Rob || state == enGame_OutCard))
    sendSnapshot(chair);
}

bool Dealer::apply(int chair, GameCmd command, wire::ByteSpan data) {
  const std::optional<std::uint8_t> choice = wire::read<std::uint8_t>(data);
  switch (command) {
    case GameCmd::Bid:
      // The hand is not told that the deal is still being shown, so an early bid has to be stopped
      // here.
      return !_isDealing && (choice == wire::kBidCall || choice == wire::kBidPass) &&
             call(chair, choice == wire::kBidCall);
    case GameCmd::Rob:
      return (choice == wire::kRob || choice == wire::kRobPass) && rob(chair, choice == wire::kRob);
    case GameCmd::JiaBei: return choice && decideDouble(chair, *choice);
    case GameCmd::MingPai: return showCards(chair);
    case GameCmd::Pass: return play(chair, {});
    case GameCmd::OutCard: {
      // The type that the client claims is not needed: the referee works it out from the cards.
      const std::optional<wire::Play> sent = wire::decodePlay(data);
      // An empty list must not get through, because `play` takes it for a pass.
      return sent && !sent->cards.empty() && play(chair, fromWire(sent->cards));
    }
    case GameCmd::DealFinished: onDealShown(chair); return true;
    // Other commands are ignored; false would count them as refused and might send a snapshot.
    default: return true;
  }
}

bool Dealer::call(int chair, bool wants) {
  if (!_hand->call(chair, wants)) return false;
  // The notice goes out before `advance` sends the snapshots that already show its effect.
  notifyOthers(chair, wants ? GameMsg::Called : GameMsg::NotCalled);
  advance();
  return true;
}

// Here and in doubling, a decision that the player cannot pay for counts as declining, as in the client.
bool Dealer::rob(int chair, bool wants) {
  wants = wants && _hand->canPay(chair, _station.stakes().robCost);
  if (!_hand->rob(chair, wants)) return false;
  notifyOthers(chair, wants ? GameMsg::Robbed : GameMsg::NotRobbed);
  advance();
  return true;
}

bool Dealer::decideDouble(int chair, std::uint8_t decision) {
  if (decision == wire::kSuperDouble && !_hand->canPay(chair, _station.stakes().superDoubleCost))
    decision = wire::kNoDouble;
  if (!_hand->decideDouble(chair, decision)) return false;
  // Only this chair's timer stops. `advance` would give the chairs still deciding a full new time.
  _seats[chair].turn.stop();
  // Goes to the player as well, who may have asked for a super double and got none.
  notify(chair, GameMsg::JiaBei, wire::bytesOf(decision));
  if (_hand->awaits(chairAfter(chair)) || _hand->awaits(chairAfter(chairAfter(chair)))) return true;
  _pause.start(_house.timers, kPauseBeforePlay, [this] {
    _hand->beginPlay();
    advance();
  });
  return true;
}

// The cards themselves go out with the next snapshot.
bool Dealer::showCards(int chair) {
  if (!_hand->showCards(chair)) return false;
  notifyOthers(chair, GameMsg::MingPai);
  return true;
}

bool Dealer::play(int chair, const CardList& cards) {
  if (!(cards.IsEmpty() ? _hand->pass(chair) : _hand->play(chair, cards))) return false;
  // Only a pass gets a notice. Played cards reach the clients with the snapshots from `advance`.
  if (cards.IsEmpty()) notifyOthers(chair, GameMsg::Passed);
  advance();
  return true;
}

void Dealer::notify(int chair, GameMsg message, wire::ByteSpan data) {
  for (const Seat& seat : _seats)
    if (seat.player.link) seat.player.link->send(wire::gameMessageFrame(chair, message, data));
}

// The player's own client has spoken the decision already, and would speak it again.
void Dealer::notifyOthers(int chair, GameMsg message) {
  for (const int other : {chairAfter(chair), chairAfter(chairAfter(chair))})
    if (Link* link = _seats[other].player.link) link->send(wire::gameMessageFrame(chair, message));
}

void Dealer::greet(int chair) {
  Link* link = _seats[chair].player.link;
  if (!link) return;
  link->send(configFrame(_station, chair, &*_hand));
  if (std::ranges::count_if(_seats, [](const Seat& seat) { return seat.player.isRobot; }) == kChairs - 1)
    link->send(wire::gameMessageFrame(chair, GameMsg::Robot));
  sendSnapshot(chair, GameMsg::FirstScene);
}

void Dealer::sendSnapshot(int chair, GameMsg frame) {
  if (Link* link = _seats[chair].player.link)
    link->send(wire::gameMessageFrame(chair, frame, wire::encode(_hand->snapshotFor(chair))));
}

void Dealer::sendSnapshots() {
  for (int chair = 0; chair < kChairs; ++chair) sendSnapshot(chair);
}

}  // namespace landlord::server
