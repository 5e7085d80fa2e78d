#include "server/room/Table.h"

#include <algorithm>
#include <utility>

namespace landlord::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstRobotArrives = 1600ms;
constexpr auto kNextRobotArrives = 500ms;
constexpr auto kRobotGetsReady = 400ms;
/// A live client pings several times in this span.
constexpr auto kPatienceWithSilence = 45s;

// A robot's made-up past. Its beans lie this many base scores above the station's floor.
constexpr int kFewestSpareStakes = 100, kMostSpareStakes = 500;
constexpr int kMostHandsPlayed = 400;

struct RobotProfile {
  const char* name;
  int faceId;  ///< Odd heads are men's, even ones women's; the voice follows the head.
};

constexpr RobotProfile kRobots[] = {
    {"清风徐来", 1047}, {"小桥流水", 1048}, {"老茶客", 1049},   {"桂花糕", 1050},
    {"南山樵夫", 1049}, {"杏花微雨", 1048}, {"一叶知秋", 1047}, {"糖葫芦", 1050},
    {"隔壁王叔", 1049}, {"月下荷塘", 1048}, {"大漠孤烟", 1047}, {"小汤圆", 1050},
    {"常胜将军", 1049}, {"江南燕子", 1048}, {"闲云野鹤", 1047}, {"春暖花开", 1050},
};

/// An emoticon travels to the server as "[img]n.gif[/img]", and from it as a picture tag.
std::string withPictureTag(std::string_view text) {
  constexpr std::string_view kOpen = "[img]";
  constexpr std::string_view kClose = ".gif[/img]";
  if (!text.starts_with(kOpen) || !text.ends_with(kClose)) return std::string(text);
  const std::string_view number = text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size());
  return std::string(wire::Chat::kPictureOpen).append(number).append(wire::Chat::kPictureClose);
}

}  // namespace

template <class Predicate>
std::optional<int> Table::findChair(Predicate matches) const {
  for (int step = 0; step < kChairs; ++step)
    if (const int chair = (_house.firstChair + step) % kChairs; matches(_seats[chair])) return chair;
  return std::nullopt;
}

int Table::players() const {
  return static_cast<int>(
      std::ranges::count_if(_seats, [](const auto& seat) { return seat && !seat->isRobot; }));
}

std::optional<int> Table::chairOf(std::int32_t id) const {
  return findChair([id](const auto& seat) { return seat && seat->account.id == id; });
}

void Table::seat(const Account& account, Link& link) {
  std::optional<int> chair = findChair([](const auto& seat) { return !seat; });
  if (!chair) {
    chair = findChair([](const auto& seat) { return seat->isRobot; });
    vacate(*chair);
  }
  _seats[*chair] = Seat{.account = account, .link = &link};
  announce(*chair);
  introduceTableTo(*chair);
  carryOn();
}

void Table::readmit(int chair, Link& link) {
  _seats[chair]->link = &link;
  setStatus(chair, wire::kUserPlaying);
  introduceTableTo(chair);
}

void Table::leave(int chair) {
  _seats[chair]->link = nullptr;
  _seats[chair]->showsTable = false;
  if (_dealer) {
    setStatus(chair, wire::kUserOffline);
    _dealer->detach(chair);
  } else {
    vacate(chair);
    carryOn();
  }
}

void Table::onReady(int chair) {
  if (_seats[chair]->status != wire::kUserSeated) return;
  setStatus(chair, wire::kUserReady);
  // A ruined robot stays until now, or its loss would stand on the result panel under its successor.
  const auto isRuined = [this](const auto& seat) {
    return seat && seat->isRobot && seat->account.beans < kStations[_station].fewestBeans;
  };
  while (const auto robot = findChair(isRuined)) vacate(*robot);
  carryOn();
}

void Table::onSignOfLife(int chair) {
  _seats[chair]->wasHeard = true;
  if (_dealer) _dealer->onSignOfLife(chair);
}

void Table::onGameCommand(int chair, wire::GameCmd command, wire::ByteSpan data) {
  Seat& seat = *_seats[chair];
  if (command != wire::GameCmd::Version) {
    if (_dealer) _dealer->onCommand(chair, command, data);
    return;
  }
  // The client sends its version once the table is on screen, and again after every sit answer.
  if (std::exchange(seat.showsTable, true)) return;
  if (_dealer)
    _dealer->attach(chair, *seat.link);
  else
    seat.link->send(configFrame(kStations[_station], chair, nullptr));
}

void Table::onChat(int chair, std::string_view text) {
  const wire::Chat chat{userIndexOf(_seats[chair]->account), withPictureTag(text)};
  broadcast(wire::shortFrame(wire::Main::Chat, wire::encode(chat)));
}

void Table::refreshScore(int chair) {
  Account& account = _seats[chair]->account;
  account = _house.accounts.find(account.id).value_or(account);
  broadcast(userScoreFrame(account));
}

void Table::introduceTableTo(int chair) {
  Link& link = *_seats[chair]->link;
  for (int other = 0; other < kChairs; ++other)
    if (other != chair && _seats[other]) link.send(userComeFrame(_seats[other]->account, placeOf(other)));
  link.send(wire::shortFrame(wire::Cmd::SitAnswer, wire::bytesOf(tagANS_SITDOWN{1})));
}

// A user record only fills the client's list; it takes a status to put the head on screen.
void Table::announce(int chair) {
  broadcast(userComeFrame(_seats[chair]->account, placeOf(chair)), chair);
  setStatus(chair, wire::kUserSeated);
}

// The last status still names the chair, or the client would not find the head to clear.
void Table::vacate(int chair) {
  broadcast(userStatusFrame(_seats[chair]->account, {.chair = static_cast<std::uint8_t>(chair)}), chair);
  _seats[chair].reset();
}

void Table::setStatus(int chair, wire::UserStatus status) {
  _seats[chair]->status = status;
  broadcast(userStatusFrame(_seats[chair]->account, placeOf(chair)));
}

void Table::broadcast(const std::optional<wire::Bytes>& frame, std::optional<int> except) {
  for (int chair = 0; chair < kChairs; ++chair)
    if (chair != except && _seats[chair] && _seats[chair]->link) _seats[chair]->link->send(frame);
}

// Takes the table one step towards the next hand. Robots never get ready before a player has: a client
// leaves the table by itself when both others are ready and it is not.
void Table::carryOn() {
  _nextStep.stop();
  if (players() == 0) return;
  const auto isReady = [](const auto& seat) { return seat && seat->status == wire::kUserReady; };
  const auto isRobot = [](const auto& seat) { return seat && seat->isRobot; };
  const auto later = [this](Timers::Time delay, auto action) {
    _nextStep.start(_house.timers, delay, [this, action] {
      action();
      carryOn();
    });
  };

  // A chair that a player left at the end of a hand stays empty while anyone still has the result up: a
  // robot in it would stand on that result in the place of who played the hand.
  const auto mayShowResult = [&](const auto& seat) { return seat && !seat->isRobot && !isReady(seat); };
  const auto empty = findChair([](const auto& seat) { return !seat; });
  if (empty && !(_isAfterHand && findChair(mayShowResult))) {
    later(findChair(isRobot) ? kNextRobotArrives : kFirstRobotArrives, [this, empty] { seatRobot(*empty); });
  } else if (!empty && std::ranges::all_of(_seats, isReady)) {
    startHand();
  } else if (findChair([&](const auto& seat) { return isReady(seat) && !isRobot(seat); })) {
    if (const auto robot = findChair([&](const auto& seat) { return isRobot(seat) && !isReady(seat); }))
      return later(kRobotGetsReady, [this, robot] { setStatus(*robot, wire::kUserReady); });
    for (auto& seat : _seats)
      if (seat) seat->wasHeard = false;
    later(kPatienceWithSilence, [this] { dropSilentPlayers(); });
  }
}

// A link can die without closing, and its chair would then hold up the table for good.
void Table::dropSilentPlayers() {
  for (const auto& seat : _seats)
    if (seat && seat->link && seat->status != wire::kUserReady && !seat->wasHeard) seat->link->close();
}

void Table::seatRobot(int chair) {
  Dice& dice = _house.dice;
  const auto looksLikeSomeoneHere = [this](const RobotProfile& robot) {
    return findChair([&](const auto& seat) { return seat && seat->account.faceId == robot.faceId; })
        .has_value();
  };
  int index = dice.between(0, std::size(kRobots) - 1);
  while (looksLikeSomeoneHere(kRobots[index])) index = (index + 1) % static_cast<int>(std::size(kRobots));

  const Station& station = kStations[_station];
  const std::int32_t spareBeans = station.baseScore * dice.between(kFewestSpareStakes, kMostSpareStakes);
  const Account account{.id = index + 1,
                        .nickname = kRobots[index].name,
                        .faceId = kRobots[index].faceId,
                        .beans = station.fewestBeans + spareBeans,
                        .wins = dice.between(0, kMostHandsPlayed),
                        .losses = dice.between(0, kMostHandsPlayed)};
  _seats[chair] = Seat{.account = account, .isRobot = true};
  announce(chair);
}

void Table::startHand() {
  _isAfterHand = false;
  std::array<Dealer::Player, kChairs> players;
  for (int chair = 0; chair < kChairs; ++chair) {
    Seat& seat = *_seats[chair];
    seat.account = _house.accounts.find(seat.account.id).value_or(seat.account);
    players[chair] = {seat.account.beans, seat.isRobot, seat.showsTable ? seat.link : nullptr};
    setStatus(chair, wire::kUserPlaying);
  }
  _dealer.emplace(_house, kStations[_station], players,
                  Dealer::Events{[this](const Hand& hand) { bookScores(hand); }, [this] { finishHand(); }});
}

void Table::bookScores(const Hand& hand) {
  for (int chair = 0; chair < kChairs; ++chair) {
    const wire::SnapshotSeat& result = hand.open().seats[chair];
    const std::int32_t change = result.nScore + result.nBeanCost;
    Account& account = _seats[chair]->account;
    if (_seats[chair]->isRobot) {
      account.beans = static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{account.beans} + change, Accounts::kMostBeans));
      ++(result.bWin ? account.wins : account.losses);
    } else {
      _house.accounts.recordHand(account.id, change, result.bWin);
    }
  }
}

void Table::finishHand() {
  _dealer.reset();
  _isAfterHand = true;
  ++_house.handsFinished;
  for (int chair = 0; chair < kChairs; ++chair) setStatus(chair, wire::kUserSeated);
  for (int chair = 0; chair < kChairs; ++chair) refreshScore(chair);
  for (int chair = 0; chair < kChairs; ++chair)
    if (!_seats[chair]->isRobot && !_seats[chair]->link) vacate(chair);
  carryOn();
}

}  // namespace landlord::server
