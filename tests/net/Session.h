// The whole network client on a virtual clock, between scripted servers and a screen that takes notes.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/host/Host.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "net/NetManager.h"
#include "net/NetTimer.h"
#include "net/link/EncTcp.h"
#include "net/protocol/DataHandler.h"
#include "tests/support/Hex.h"
#include "tests/support/LoopbackPeer.h"

namespace landlord::test {

// Polls about once a millisecond of real time, whatever the virtual clock says, and gives false
// when patience runs out. The condition runs many times, so it must bear being repeated.
inline bool eventually(const std::function<bool()>& condition) {
  for (int waitedMs = 0; waitedMs < kPatienceMs; ++waitedMs) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

/// A text as it travels, for a layout of `bytes`.
inline std::string gbk(std::string_view utf8) {
  // Gives hex digits, not raw bytes, so that the result can be joined to other parts of a layout.
  return hex(wire::bytesOfText(wire::utf8ToGbk(utf8)));
}

using Notes = std::vector<std::string>;

// Turns each event into one line of text and serves both as the scene and as the game view. Tests
// compare the whole list, so an event that should not have come fails them as surely as a missing
// one.
struct NotingScreen : ScreenEvents, GameEvents {
  void onUserRegisterRet(bool, const std::string& text) override { note("register {}", text); }
  void onNetGetUserAddOnInfo() override { note("add-on"); }
  void onSendGoldRet() override { note("granted"); }
  void onGiftGold() override { note("offered"); }
  void onRecvNotice() override { note("notice"); }
  void onPlazaConnectTimeOut() override { note("plaza time-out"); }
  void setWaitLayerShown(bool shown) override { note("wait {}", shown); }
  void onCloseLoadingPage(bool goToTable) override { note("close loading {}", goToTable); }
  void onMatchContactDuiHuanRet(const std::string& text) override { note("contact {}", text); }
  void onNetUserStatus(const CMD_GR_BroadCast_UserStatus& user) override { note("status {}", user.cbStatus); }
  void onNetSitDown(const tagANS_SITDOWN& answer) override { note("sit {}", answer.cbResult); }
  void onRoomConnectTimeOut() override { note("room time-out"); }
  void onMsgBox_Req(const CMD_CM_MsgBox_Req&, const std::string& text) override { note("box {}", text); }
  void onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg&, const std::string& text) override {
    note("special {}", text);
  }
  void onNetFirstScene() override { note("first scene"); }
  // Prints the stored rule and not the argument, which also proves that the value was stored
  // before the event was raised.
  void onRecvRule(int32_t) override { note("rule {}", GlobalData::getGlobalData()->roomRule); }
  void onNetUserScore(int32_t dbid, int32_t beans, int32_t score) override {
    note("score {} {} {}", dbid, beans, score);
  }
  void onChangeMyProp(const CMD_GR_GameProp_Change& change) override { note("prop {}", change.cbPropID); }
  void onNetRecvChatMsg(NetUser* speaker, const std::string& text) override {
    // The text is an argument and never the format, so braces or percent signs in what a player
    // wrote come through unchanged.
    note("{} says {}", speaker ? speaker->dbid : -1, text);
  }
  void onNetRevCMsg(const std::string& text) override { note("{}", text); }
  void onNetGameDisConnection() override { note("disconnected"); }
  void onChangeInfo(bool succeeded, const std::string& text) override {
    note("changed {} {}", succeeded, text);
  }
  void OnSceneChanged(const wire::Snapshot& snapshot) override { note("snapshot {}", snapshot.nGameState); }
  void OnGameMessage(uint8_t chair, wire::GameMsg message, wire::ByteSpan body) override {
    // The body is printed with a space after each byte, so a body of 04 gives a note that ends in
    // "04 ".
    note("game {} {} {}", chair, static_cast<int>(message), hex(body));
  }

  template <class... Args>
  void note(fmt::format_string<const Args&...> format, const Args&... args) {
    notes.push_back(fmt::vformat(format, fmt::make_format_args(args...)));
  }

  /// What it has heard since the last call.
  Notes heard() { return std::exchange(notes, {}); }

  Notes notes;
};

// Answers from its fields at the time of each call, so a test can change the channel or the debug
// flag between two logins.
struct Device : Host {
  std::optional<std::string> getMarketID() override { return channel; }
  std::optional<std::string> getPhoneType() override { return "电视"; }
  std::optional<std::string> getIMSI() override { return subscriberId; }
  std::optional<std::string> getLocalMacAddress() override { return mac; }
  std::optional<std::string> getYaoyiyaoUserID() override { return "258"; }
  std::optional<bool> isDebugVersion() override { return debug; }

  bool debug = false;
  std::string channel = "7001";
  std::string subscriberId = "abc";  // MD5 900150983cd24fb0d6963f7d28e17f72
  std::string mac = "a";             // MD5 0cc175b9c0f1b6a831c399e269772661
};

// The members are built before the constructor's body runs, so the listener already has its port
// when the hall is pointed at it. A derived fixture's constructor runs later still and may replace
// the menu screen or the hall set here.
class Session : public testing::Test {
 protected:
  Session() {
    Clock::makeVirtual(1'700'000'000);
    Host::install(&device);
    BuildSettings::overrideHall("127.0.0.1", listener.endpoint.port);
    dispatcher.setGameView(&screen);
    show(UI_Menu);
  }
  // The device is a member and dies with the fixture, so the host must be uninstalled first.
  ~Session() override { Host::install(nullptr); }

  void show(UIStatus kind) { dispatcher.setScene(&screen, kind); }

  void frame() { NetTimer::getNetTimer()->update(0); }

  // Moves the clock in one jump and then runs a single frame: passSeconds(60) is one update that
  // finds sixty seconds gone, not sixty updates.
  void passSeconds(int seconds) {
    Clock::advance(std::chrono::seconds(seconds));
    frame();
  }

  // Runs a frame before each look at the condition. The virtual clock stands still meanwhile, so
  // waiting here does not bring on the client's own time-outs.
  bool runUntil(const std::function<bool()>& condition) {
    return eventually([&] { return frame(), condition(); });
  }

  // Replaces the previous peer, so from here on the scripted server speaks on the newest link.
  void acceptLink() {
    ASSERT_TRUE(runUntil([&] { return listener.hasCaller(); }));
    server = listener.accept();
  }

  /// The client's next frame, from its main command on.
  wire::Bytes nextSent() {
    // A function that returns a value cannot use ASSERT, so a failure is recorded and the code
    // goes on.
    EXPECT_TRUE(runUntil([&] { return server.readable(); }));
    const wire::Bytes sent = server.receive();
    // Drops the four bytes of framing. An empty result is returned as it is, because stepping four
    // bytes into it would pass its end.
    return sent.empty() ? sent : wire::Bytes(sent.begin() + 4, sent.end());
  }

  void expectSent(const std::string& layout) { EXPECT_EQ(hex(nextSent()), hex(bytes(layout))); }

  void serverSends(const std::string& layout) { server.send(framed(bytes(layout))); }

  /// Hands a frame straight to the handlers, and gives what the screen heard of it.
  Notes handle(CEncTcp::Kind link, const std::string& layout) {
    // No socket is involved: the link only tells the handlers which server the frame belongs to,
    // and they have finished when the call returns. The result also holds any notes that were not
    // taken before.
    CEncTcp unconnected(link);
    OnSocketReadEvent(framed(bytes(layout)), unconnected);
    return screen.heard();
  }
  Notes fromHall(const std::string& layout) { return handle(CEncTcp::Kind::Plaza, layout); }
  Notes fromRoom(const std::string& layout) { return handle(CEncTcp::Kind::Room, layout); }

  Device device;
  NotingScreen screen;
  Listener listener;
  Peer server;
  NetManager& net = *NetManager::getNetManager();
  MessageDelegate& dispatcher = *MessageDelegate::getMessageDelegate();
  GlobalData& global = *GlobalData::getGlobalData();
  NetUser& me = *NetUser::getMyNetUser();
};

}  // namespace landlord::test
