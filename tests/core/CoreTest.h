// What the core's tests share: a virtual clock, and a host and a listener that remember what they were told.
#pragma once

#include <gmock/gmock.h>

#include "core/CoreListener.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/host/Host.h"
#include "core/pay/PayManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace landlord {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Getters answer from plain fields that a test may change between calls. Requests are written to
// `calls` as text, in order, and report success. Methods that are not overridden keep Host's own
// answer, which HostTest uses as the case of a host without that method.
struct FakeHost : Host {
  std::optional<std::string> getMarketID() override { return channel; }
  std::optional<std::string> getPhoneType() override { return "电视盒"; }
  std::optional<std::string> getLocalMacAddress() override { return mac; }
  std::optional<std::string> getHallUserInfo() override { return launchText; }
  std::optional<std::string> getSDCardDirectory() override { return sdCard; }
  bool sendRequest(Text url) override { return note(url); }
  bool downloadPic(Text name) override { return note(name); }
  bool queryIsMemberURL(int64_t dbid, Text password) override {
    return note(std::to_string(dbid) + ' ' + password);
  }
  // Joins the account and the texts with "|", so that one string comparison covers their values,
  // number and order.
  bool payFeeCallByCpp(int64_t dbid, const PaymentTexts& texts) override {
    std::string line = std::to_string(dbid);
    for (Text text : texts) line += '|' + text;
    return note(line);
  }

  bool note(Text call) {
    calls.push_back(call);
    return true;
  }

  std::string channel = "7001", mac = "abc", launchText, sdCard;
  std::vector<std::string> calls;
};

struct FakeListener : CoreListener {
  // Keeps the port alone, which is enough for the room tests to tell servers apart.
  void onEnterRoom(uint32_t /*address*/, uint16_t port) override { ports.push_back(port); }
  void onEnterRoomBigThenMaxGold() override { ++refusals; }
  void onMemberRet(enMemberReqStatus state) override { memberStates.push_back(static_cast<int>(state)); }
  bool onPayRet(const PayReq& request) override {
    // While `takesPayments` is false the result is turned down and not recorded, like a screen
    // that cannot show it yet; the sender has to offer it again.
    if (takesPayments) payments.push_back(request);
    return takesPayments;
  }

  std::vector<int> ports, memberStates;
  std::vector<PayReq> payments;
  int refusals = 0;
  bool takesPayments = true;
};

class CoreTest : public testing::Test {
 protected:
  CoreTest() {
    // The local time zone is fixed so that clock texts, such as "09:05" for the start time below,
    // are the same on every machine.
    setenv("TZ", "UTC", 1);
    Clock::makeVirtual(1709975100);  // 2024-03-09 09:05:00
    Host::install(&host);
    CoreListener::install(&listener);
    Log::setListener([this](std::string_view line) { log.append(line).append("\n"); });
  }
  // The host, the listener and the log callback all point into this fixture, so they are taken out
  // before its members die.
  ~CoreTest() override {
    Host::install(nullptr);
    CoreListener::install(nullptr);
    Log::setListener({});
  }

  FakeHost host;
  FakeListener listener;
  std::string log;
  // References to the process-wide objects, not copies: what a test writes here is what the code
  // under test reads.
  NetUser& me = *NetUser::getMyNetUser();
  GlobalData& global = *GlobalData::getGlobalData();
};

}  // namespace landlord
