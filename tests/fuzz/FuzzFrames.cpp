// Feeds whatever a server might send through cutting, deciphering and every handler.
//
// The input's first byte picks the link, the screen and the size of the pieces that the stream arrives in.
// The rest is used twice: as the raw stream, and as a list of frames (a 16-bit size and the bytes from the
// main command on, filled up with zeros) that are enciphered properly and so get past the checksum.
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

wire::Bytes encipheredStream(wire::ByteSpan frames) {
  wire::CEncrypt cipher;
  wire::Writer stream;
  const auto send = [&](wire::Bytes frame) {
    if (!cipher.EncryptData(frame)) std::abort();
    stream.append(frame);
  };
  send(*wire::longFrame(wire::Cmd::LogonAccepted));  // long enough to carry the key
  for (wire::Reader reader(frames); reader.remaining() > sizeof(uint16_t);) {
    const size_t size = reader.get<uint16_t>() % (wire::kMaxFrameLength - 1);
    const auto main = reader.get<wire::Main>();
    wire::Bytes payload = reader.getAll<std::byte>(std::min(size, reader.remaining()));
    payload.resize(size);
    send(*wire::shortFrame(main, payload));
  }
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
  MessageDelegate::getMessageDelegate()->setScene(&screen,
                                                  static_cast<UIStatus>(UI_Menu + (choice >> 1 & 3)));
  MessageDelegate::getMessageDelegate()->setGameView(&screen);

  CEncTcp link(choice & 1 ? CEncTcp::Kind::Room : CEncTcp::Kind::Plaza);
  receive(rest, pieceSize, link);
  if (!receive(encipheredStream(rest), pieceSize, link)) std::abort();
}

}  // namespace
}  // namespace landlord

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  landlord::fuzz(landlord::wire::Reader(std::as_bytes(std::span(data, size))));
  return 0;
}
