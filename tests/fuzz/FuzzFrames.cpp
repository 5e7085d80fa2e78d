// A hostile server at the client, with a screen running: mostly the table, in the middle of a hand.
//
// The input picks the screen and a place in a hand that was recorded from the stand-in server. It is then a
// list of moves: the hand goes on, a damaged frame arrives, the player presses or taps, time passes.
#include "app/GameApp.h"
#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/UserManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "net/SysMsgQueue.h"
#include "net/link/EncTcp.h"
#include "net/protocol/DataHandler.h"
#include "table/controller/CGameView.h"
#include "tests/fuzz/BareServer.h"
#include "tests/fuzz/Damage.h"

namespace landlord::fuzz {
namespace {

using namespace std::chrono_literals;
using namespace wire;

// The client's own dbid and the records below that name the player share this id, so that they
// match.
constexpr int32_t kOwnId = server::Accounts::kFirstId;

// The frame must be a sound one, as the result of parsing is used unchecked. Frames of other main
// commands, notifications and data that does not decode give nothing.
std::optional<Snapshot> snapshotIn(const Bytes& frame) {
  const Message message = *parseFrame(frame);
  const auto game = message.info.main == Main::Game ? parseGameMessage(message.payload) : std::nullopt;
  return game && !isNotification(game->id) ? decodeSnapshot(game->data) : std::nullopt;
}

/// All that a player hears from the room logon to the result of a wild-card hand with robs and doubles.
std::vector<Bytes> recordedHand() {
  BareServer bare(1);
  // The deal is queued before the player sits down, so that it is there for the first hand. With
  // the fixed seed it keeps the recording the same from run to run.
  bare.services().house.fixedDeals.push_back({.firstCaller = 2,
                                              .robotBids = {true, true, true},
                                              .robotDoubles = {kDouble, kDouble, kSuperDouble},
                                              .robotShows = {false, true}});
  // After this the client sends nothing more: the passing seconds alone bring the hand to its end.
  BareServer::Client& client = bare.seatNewPlayer(BareServer::kWildStation);
  while (bare.services().house.handsFinished == 0) bare.pass(1s);
  // A recording without the final state would leave the result screen out of the fuzzing
  // unnoticed.
  require(std::ranges::any_of(client.heard, [](const Bytes& frame) {
    return snapshotIn(frame).value_or(Snapshot()).nGameState == enGame_End;
  }));
  return client.heard;
}

/// One for each handler that such a hand does not reach.
std::vector<Bytes> otherFrames() {
  using enum Cmd;
  // The shorter payload is a view of the start of this one, which must therefore be at least as
  // long as a Server_Config and outlive the loops below.
  const Bytes ones(sizeof(CMD_GP_Ranking), std::byte{1});
  const ByteSpan few = ByteSpan(ones).first(sizeof(Server_Config));
  const auto index = Chat::kOwnPlayer;
  std::vector<Bytes> frames = {
      *longFrame(ServerText, encodeServerText(utf8ToGbk("MBMSG:服务器已满"))),
      *longFrame(ClientMsgBox, Bytes(CMD_CM_MsgBox_Req().GetBufferSize())),
      *longFrame(MsgBox, bytesOf(CMD_CM_MsgBox_Req{.dwBoxID = 37, .szText = {"box"}})),
      *longFrame(SystemMessage, bytesOf(CMD_CM_MB_Sys_Msg{.dwPlayTimes = 2, .szText = {"news"}})),
      *longFrame(PropChange, bytesOf(CMD_GR_GameProp_Change{.cbPropID = 3, .lChange = -1, .cbPrizeKind = 2})),
      *longFrame(UserPosition, bytesOf(CMD_GR_UserPos_Info{.dwUserDBID = kOwnId})),
      *shortFrame(Main::Chat, encode(Chat{index, utf8ToGbk("快点吧，我等到花儿都谢了")})),
      *shortFrame(Main::Chat, encode(Chat{index, std::string(Chat::kPictureOpen) + "1.gif'>"})),
  };
  // Steps through the message types as consecutive numbers, both ends included.
  for (uint32_t type = SYSMSGTYPE_RUBY_RULE; type <= SYSMSGTYPE_MISSION; ++type)
    frames.push_back(
        *longFrame(SpecialSystemMessage, bytesOf(CMD_CM_SPC_SysMsg{.dwMsgID = type, .szText = {"text"}})));
  for (const GameMsg message : {GameMsg::NotCalled, GameMsg::Redeal, GameMsg::MingPai, GameMsg::RubyMatchTime,
                                GameMsg::Rule, GameMsg::SystemMessage})
    frames.push_back(*gameMessageFrame(0, message, few));
  for (const Cmd command : {ClientSiteClose, RoomNotice, PingAnswer})
    frames.push_back(*shortFrame(command, few));
  for (const Cmd command :
       {LogonSuccess, RegisterResult, DailyGift, KindList,    StationList,    ServerList,   ChangeInfoResult,
        UserGameInfo, HallNotice,     Ranking,   GiftAmounts, StationAddInfo, MatchContact, MatchContactTip,
        BuyGoldTip,   RubyInfo,       MyRank,    TopRanks,    PropList,       MatchInfo})
    frames.push_back(*longFrame(command, ones));
  return frames;
}

/// Overwritten bytes seldom leave a snapshot's counts consistent, so this changes a number and a list.
Bytes altered(Snapshot snapshot, Reader& input) {
  // The snapshot came by value, so the pointers below reach into a copy and the recorded hand
  // stays as it was. The multiple and lstDiPai belong to the whole table, the other choices to the
  // one seat picked here.
  SnapshotSeat& seat = pick(input, snapshot.seats);
  Cards* const lists[] = {&snapshot.lstDiPai, &seat.lstHoldCards, &seat.sLastOut.cards};
  int32_t* const numbers[] = {&snapshot.nMultiple, &seat.nScore, &seat.nMatchScore, &seat.nBeanCost};
  *pick(input, numbers) = someNumber(input);
  Cards& list = *pick(input, lists);
  list = someCards(input);
  // The suit type goes with the cards last played, so it changes only when that list was the one
  // picked. Comparing addresses tells the lists apart even if their contents are equal.
  if (&list == &seat.sLastOut.cards) seat.sLastOut.cbSuitType = input.get<uint8_t>();
  return *gameMessageFrame(0, GameMsg::SceneChanged, encode(snapshot));
}

/// On both links, each of which takes only its own commands.
void receive(const Bytes& frame) {
  // The links are new for each frame, so what carries over from one frame to the next is the
  // client's global state, which forgetLastInput() resets.
  for (const CEncTcp::Kind kind : {CEncTcp::Kind::Plaza, CEncTcp::Kind::Room}) {
    CEncTcp unconnected(kind);
    OnSocketReadEvent(frame, unconnected);
  }
}

// The stream is cut into frames and deciphered as from a link just opened. The first frame that
// fails to decipher ends it: if the second of three is bad, only the first is received. An
// incomplete rest is dropped along with the cutter.
void receiveRaw(ByteSpan stream) {
  FrameCutter cutter;
  CEncrypt cipher;
  cutter.append(stream);
  for (auto frame = cutter.next(); frame && cipher.DecryptData(*frame); frame = cutter.next())
    receive(*frame);
}

// However long the time, the game takes a single step: a pause of 12 seconds is one big jump, not
// many small frames.
void pass(std::chrono::milliseconds time) {
  Clock::advance(time);
  GameApp::getGameApp()->step();
}

/// The screens lay out what they are given without checking its encoding.
void requireUtf8(const Node& node) {
  // A label passes only if its text comes back unchanged from GBK, the encoding in which the texts
  // above are sent. Hidden labels are checked too, unlike the buttons below, which must be
  // visible.
  if (const auto* label = dynamic_cast<const TextNode*>(&node))
    require(gbkToUtf8(utf8ToGbk(label->text())) == label->text());
  for (const auto& child : node.children()) requireUtf8(*child);
}

void collectButtons(const Node& node, std::vector<Point>& middles) {
  // A hidden node hides its children as well, so the whole branch is left out.
  if (!node.isVisible()) return;
  if (dynamic_cast<const MenuItem*>(&node)) middles.push_back(node.worldBox().centre());
  for (const auto& child : node.children()) collectButtons(*child, middles);
}

// Runs once for the process. The clock is made virtual and the hall is pointed at a closed port of
// this machine before the game starts, so that the start neither waits for real time nor reaches a
// real hall. The loop then passes virtual seconds until the menu is shown.
void launch() {
  constexpr uint16_t kClosedPort = 1;
  // This names no driver that SDL has, so no sound device is opened.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Log::setLevel(Log::Level::Error);
  Clock::makeVirtual(0);
  BuildSettings::overrideHall("127.0.0.1", kClosedPort);
  GameApp::getGameApp()->nativeInit(0, 0);
  do pass(1s);
  while (Director::get().runningScene()->tag() != UI_Menu);
}

/// So that a finding repeats from its input alone.
void forgetLastInput() {
  // The old screen is replaced first, and a step without time follows, before the data it works
  // with is reset.
  Director::get().replaceScene(Scene::create());
  pass(0s);
  Random::seed(1);
  *GlobalData::getGlobalData() = {};
  *Match::getMatch() = {};
  *NetUser::getMyNetUser() = {};
  // Must come after the reset above, which would wipe the id again.
  NetUser::getMyNetUser()->dbid = kOwnId;
  UserManager::getUserManager()->clearUserList();
  RoomManager::getRoomManager()->clear();
  SysMsgQueue::getSysMsgQueue()->clear();
  for (SuperLandlordPlayer& seat : CGameView::getGameView()->m_cPlayers) seat.Clear();
}

// Plays one input. The reader and the place in the recorded hand are its only own state; the
// screens and the data behind them are global, which is why a run starts by resetting them.
class Session {
 public:
  explicit Session(Reader input) : _input(input) {}

  void run() {
    // Repeating an entry weights the choice: six of eight picks open the table.
    static constexpr UIStatus kScreens[] = {UI_Game, UI_Game, UI_Game, UI_Game,
                                            UI_Game, UI_Game, UI_Room, UI_Menu};
    // What comes before the sit answer is received while no real screen is up, so that the chosen
    // screen opens on a player who is logged on. Neither search below checks for the end of the
    // recording: both rely on it holding a sit answer and, from there on, a snapshot.
    forgetLastInput();
    while (parseFrame(hand()[_next])->command() != Cmd::SitAnswer) receive(hand()[_next++]);
    Navigation::goTo(pick(_input, kScreens));
    pass(0s);
    while (!snapshotIn(hand()[_next])) receive(hand()[_next++]);
    // Each snapshot replaces the one before, so those on the way can be spared.
    for (size_t skipped = below(_input, hand().size() - _next); skipped > 0; --skipped)
      if (const Bytes& frame = nextOfHand(); !snapshotIn(frame)) receive(frame);
    while (_input.remaining() > 0) move();
    // Gives the last move time to show before the labels are checked.
    pass(1s);
    requireUtf8(*Director::get().runningScene());
  }

 private:
  static const std::vector<Bytes>& hand() {
    // Recorded at the first use and then shared by the inputs, so the cost of playing a whole hand
    // is paid once.
    static const std::vector<Bytes> kHand = recordedHand();
    return kHand;
  }

  // After the last frame the hand starts over from the room logon, since the index keeps growing
  // and only the remainder is used.
  const Bytes& nextOfHand() { return hand()[_next++ % hand().size()]; }

  void move() {
    enum Move { kNext, kNextDamaged, kNextAltered, kAnyOfHand, kOther, kRaw, kPause, kKey, kTap, kMoves };
    static const std::vector<Bytes> kOthers = otherFrames();
    // Keys and taps share the default branch; the other moves return from their own case.
    switch (const size_t move = below(_input, kMoves)) {
      case kNext: return receive(nextOfHand());
      case kNextDamaged: return receive(damaged(nextOfHand(), _input));
      case kNextAltered: {
        const Bytes& frame = nextOfHand();
        const auto snapshot = snapshotIn(frame);
        // Only a snapshot can be altered, so any other frame of the hand is received as it is.
        return receive(snapshot ? damaged(altered(*snapshot, _input), _input) : frame);
      }
      case kAnyOfHand: return receive(damaged(pick(_input, hand()), _input));
      case kOther: return receive(damaged(pick(_input, kOthers), _input));
      case kRaw: return receiveRaw(someBytes(_input, UINT8_MAX));
      // From nothing to 12.75 seconds, which is 50 ms times 255.
      case kPause: return pass(50ms * _input.get<uint8_t>());
      default:
        // Elsewhere the player could enter a room, at whatever address the input has made up.
        if (Director::get().runningScene()->tag() == UI_Game) move == kKey ? press() : tap();
        // Runs on other screens too, where the move is then just a short pause.
        pass(20ms);
    }
  }

  void press() {
    static constexpr Key kKeys[] = {Key::Enter, Key::Back,  Key::Menu, Key::Left,
                                    Key::Up,    Key::Right, Key::Down};
    Input::key(pick(_input, kKeys));
  }

  void tap() {
    // The window's centre comes first, so there is something to pick even on a screen without
    // buttons.
    std::vector<Point> targets{winSize().centre()};
    collectButtons(*Director::get().runningScene(), targets);
    const Point target = pick(_input, targets);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) Input::touch(phase, target);
  }

  Reader _input;
  size_t _next = 0;
};

}  // namespace
}  // namespace landlord::fuzz

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  landlord::fuzz::launch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  landlord::fuzz::Session(landlord::wire::Reader(std::as_bytes(std::span(data, size)))).run();
  return 0;
}
