// Feeds whatever a server might send through cutting, deciphering and every handler.
//
// The input's first byte picks the screen and the size of the pieces that a stream arrives in. The rest is
// used twice: as the raw stream, and as a list of damages to sound frames, which are then enciphered
// properly. Random bytes alone would hardly ever get past the checksum and the length checks.
#include <cstdlib>

#include "core/RoomManager.h"
#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "net/SysMsgQueue.h"
#include "net/link/EncTcp.h"
#include "net/protocol/DataHandler.h"

namespace landlord {
namespace {

/// The screens lay out what they are given without checking its encoding.
void requireUtf8(const std::string& text) {
  if (wire::gbkToUtf8(wire::utf8ToGbk(text)) != text) std::abort();
}

struct Screen : ScreenEvents, GameEvents {
  void onNetRevCMsg(const std::string& text) override { requireUtf8(text); }
  void onNetRecvChatMsg(NetUser*, const std::string& text) override { requireUtf8(text); }
  void onChangeInfo(bool, const std::string& text) override { requireUtf8(text); }
  void OnSceneChanged(const wire::Snapshot& snapshot) override {
    if (!wire::decodeSnapshot(wire::encode(snapshot))) std::abort();
  }
  void OnGameMessage(uint8_t, wire::GameMsg, wire::ByteSpan body) override {
    wire::read<Server_Config>(body);
  }
};

/// False when the client would close the link.
bool receive(wire::ByteSpan stream, size_t pieceSize, CEncTcp& link) {
  wire::FrameCutter cutter;
  wire::CEncrypt cipher;
  for (wire::Reader reader(stream); reader.remaining() > 0;) {
    cutter.append(reader.take(std::min(pieceSize, reader.remaining())));
    while (auto frame = cutter.next()) {
      if (!cipher.DecryptData(*frame)) return false;
      OnSocketReadEvent(*frame, link);
    }
  }
  return !cutter.broken();
}

/// One for each handler.
std::vector<wire::Bytes> soundFrames() {
  using enum wire::Cmd;
  using namespace wire;
  const Bytes scores(16, std::byte{1});
  const Bytes snapshot = encode(Snapshot{.lstDiPai = Cards(3)});
  std::vector<Bytes> frames = {
      *longFrame(UserCome, encode(wire::UserCome{.dwUserDBID = 1,
                                                 .wTable = 1,
                                                 .cbChair = 1,
                                                 .name = "name",
                                                 .scoreBlock = scores,
                                                 .nickname = "nick",
                                                 .city = "city"})),
      *longFrame(UserScore, encode(CMD_GR_BroadCast_UserScore{1, scores})),
      *longFrame(ServerText, encodeServerText(utf8ToGbk("MBMSG:服务器已满"))),
      *longFrame(ClientMsgBox, Bytes(CMD_CM_MsgBox_Req().GetBufferSize())),
      *shortFrame(Main::Chat, encode(Chat{.text = std::string(Chat::kPictureOpen) + "1.gif'>"})),
      *gameMessageFrame(0, GameMsg::FirstScene, snapshot),
      *gameMessageFrame(0, GameMsg::SceneChanged, snapshot),
  };
  for (const GameMsg message : {GameMsg::Config, GameMsg::Rule, GameMsg::SystemMessage})
    frames.push_back(*gameMessageFrame(0, message, scores));
  for (const Cmd command : {ClientSiteClose, SitAnswer, RoomNotice, PingAnswer})
    frames.push_back(*shortFrame(command, scores));
  for (const Cmd command : {LogonSuccess,    RegisterResult,  DailyGift,        KindList,
                            StationList,     ServerList,      ChangeInfoResult, UserGameInfo,
                            HallNotice,      Ranking,         GiftAmounts,      StationAddInfo,
                            MatchContact,    MatchContactTip, RoomLogonFinish,  ScoreHeader,
                            Cmd::UserStatus, BuyGoldTip,      RubyInfo,         PropChange,
                            UserPosition,    MyRank,          TopRanks,         PropList,
                            MatchInfo,       MsgBox,          SystemMessage,    SpecialSystemMessage})
    frames.push_back(*longFrame(command, Bytes(sizeof(CMD_GP_Ranking), std::byte{1})));
  return frames;
}

/// Four bytes choose a sound frame, how much is cut off its end, and where and how many bytes overwrite it.
wire::Bytes damagedFrame(wire::Reader& input) {
  static const std::vector<wire::Bytes> kFrames = soundFrames();
  const wire::Bytes& sound = kFrames[input.get<uint8_t>() % kFrames.size()];
  wire::Bytes content(sound.begin() + wire::kFrameHeadSize + 1, sound.end());
  content.resize(content.size() - content.size() * input.get<uint8_t>() / 256);
  const auto target = std::span(content).subspan(input.get<uint8_t>() % content.size());
  const size_t count = input.get<uint8_t>();
  std::ranges::copy(input.take(std::min({count, target.size(), input.remaining()})), target.begin());
  return *wire::shortFrame(static_cast<wire::Main>(content[0]), std::span(content).subspan(1));
}

wire::Bytes encipheredStream(wire::Reader input) {
  wire::CEncrypt cipher;
  wire::Writer stream;
  const auto send = [&](wire::Bytes frame) {
    if (!cipher.EncryptData(frame)) std::abort();
    stream.append(frame);
  };
  send(*wire::longFrame(wire::Cmd::LogonAccepted));  // long enough to carry the key
  while (input.remaining() > 0) send(damagedFrame(input));
  return stream.finish();
}

void fuzz(wire::Reader input) {
  const auto choice = input.get<uint8_t>();
  const size_t pieceSize = size_t{16} << (choice >> 5);
  const wire::ByteSpan rest = input.take(input.remaining());

  Log::setLevel(Log::Level::Error);
  RoomManager::getRoomManager()->clear();
  SysMsgQueue::getSysMsgQueue()->clear();
  Screen screen;
  MessageDelegate::getMessageDelegate()->setScene(&screen, static_cast<UIStatus>(UI_Menu + choice % 4));
  MessageDelegate::getMessageDelegate()->setGameView(&screen);

  const wire::Bytes stream = encipheredStream(wire::Reader(rest));
  for (const CEncTcp::Kind kind : {CEncTcp::Kind::Plaza, CEncTcp::Kind::Room}) {
    CEncTcp link(kind);
    receive(rest, pieceSize, link);
    if (!receive(stream, pieceSize, link)) std::abort();
  }
}

}  // namespace
}  // namespace landlord

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  landlord::fuzz(landlord::wire::Reader(std::as_bytes(std::span(data, size))));
  return 0;
}
