/*
 * Runs a DesktopHost against a temporary folder and a virtual clock, and checks what the game gets
 * to see of it. A test makes requests through the game's own functions, lets time pass, and then
 * looks at the global data, the settings and the payments that the fixture has noted. A profile in
 * JSON scripts how the host answers; without one the requests fail. The last tests cover delays,
 * the order of answers, late payments and profiles that are refused.
 */
#include "desktop/DesktopHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/CommonFunction.h"
#include "core/CoreListener.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/host/HostAnswers.h"
#include "core/host/MemberManager.h"
#include "core/pay/PayManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

using namespace CommonFunction;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::unique_ptr<DesktopHost> create(const std::filesystem::path& data,
                                    const std::filesystem::path& profile = {}) {
  std::string error;
  auto host = DesktopHost::create(data, profile, error);
  // An error text and a host exclude each other, and one of them must be there; each test that
  // creates a host through here checks this along the way.
  EXPECT_EQ(error.empty(), host != nullptr);
  return host;
}

// Installs itself as the game's listener and the host as the game's host, so that requests and
// answers take the same path as in the game.
class Desktop : public testing::Test, CoreListener {
 protected:
  Desktop() {
    Clock::makeVirtual(0);
    Host::install(host.get());
    CoreListener::install(this);
  }

  bool onPayRet(const PayReq& request) override {
    payments.push_back(request.state);
    // Off by default, so that the other tests note payments without touching the balance or the
    // stored records.
    if (booking) PayManager::book(request);
    return true;
  }

  // The order lets an answer that falls due at the new time arrive within the same call: the host
  // is updated first, its answers are then delivered, and the payments are brought up to date
  // last.
  void pass(std::chrono::milliseconds time) {
    Clock::advance(time);
    host->update();
    HostAnswers::deliver();
    pay.update();
  }

  // Makes one request of each kind. Passing no time is enough, as long as the profile sets no
  // delays.
  void askForEverything() {
    pay.pay(2, PayType::Beans);
    MemberManager::getMemberManager()->queryIsMember(7, "secret");
    GetHFQNumber(7);
    GetExchangeGoodsInfo();
    GetExChangGoodsRecord();
    makeActivation(7, "code");
    matchBaoMing(3, kBaoMingWithoutPhone, 7, "");
    shakeStart(2);
    GetVoteBeautifulStatus(7);
    downloadPic("a.png");
    pass(0s);
  }

  // Declared before the host, which is created from its path and must be destroyed before the
  // folder goes.
  TempDir data;
  std::unique_ptr<DesktopHost> host = create(data.path());
  PayManager& pay = *PayManager::getPayManager();
  GlobalData& global = *GlobalData::getGlobalData();
  std::vector<PayState> payments;
  bool booking = false;
};

TEST_F(Desktop, EachDataFolderHasItsOwnLastingIdentityWhateverTheSeed) {
  // A second host on the same folder must find the identity that the first one left there.
  EXPECT_EQ(create(data.path())->getLocalMacAddress(), host->getLocalMacAddress());
  const auto macAfterSeeding = [this](const char* folder) {
    // Both folders start from the same seed, so an identity drawn from the game's generator would
    // come out equal.
    Random::seed(1);
    return create(data.path() / folder)->getLocalMacAddress();
  };
  EXPECT_NE(macAfterSeeding("a"), macAfterSeeding("b"));
  // A file in the place of the data folder leaves nowhere to keep an identity, so no host is
  // created.
  EXPECT_FALSE(create(data.write("a file", "")));
}

TEST_F(Desktop, AnIdentityThatCannotBeReadIsNeverReplacedUnseen) {
  namespace fs = std::filesystem;
  const fs::path folder = data.path() / "other", file = folder / "device-mac";
  const std::string mac = create(folder)->getLocalMacAddress().value();
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Nothing else may lie beside the identity, such as a temporary file left from writing it.
  EXPECT_THAT(std::vector(fs::directory_iterator(folder), fs::directory_iterator()), ElementsAre(file));

  // Empty, it is kept aside for whoever can mend it, and the log says that the device is a new one.
  data.write("other/device-mac", "");
  EXPECT_NE(create(folder)->getLocalMacAddress(), mac);
  EXPECT_TRUE(fs::is_regular_file(folder / "device-mac.damaged-1"));

  // One that is there but cannot be read stays, and the start is refused with its name.
  fs::remove(file);
  // A folder under that name cannot be read as a file whoever runs the test, whereas withdrawn
  // permissions would not stop root.
  fs::create_directory(file);
  std::string error;
  EXPECT_FALSE(DesktopHost::create(folder, {}, error));
  EXPECT_THAT(error, testing::StartsWith("cannot read " + file.string()));
  EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(Desktop, TheModelNamesTheMachineWithinANicknamesBytes) {
  // One byte is held back and stays zero, so the name is terminated even if gethostname cuts it
  // off.
  std::array<char, 256> name{};
  ASSERT_EQ(gethostname(name.data(), name.size() - 1), 0);
  const std::string whole = name.data();
  const std::string model = getPhoneType();
  // A host name of 40 bytes gives its first 31, a shorter one stays whole.
  EXPECT_EQ(model, whole.substr(0, 31));
  EXPECT_EQ(create(data.path(), data.write("profile.json", R"({"phoneType": "电视"})"))->getPhoneType(),
            "电视");
}

TEST_F(Desktop, WithoutAProfileNothingSucceeds) {
  // Set first, so that the call below visibly clears it.
  global.hallLaunch.startedFromHall = true;
  getHallUserInfo();
  EXPECT_FALSE(global.hallLaunch.startedFromHall);
  EXPECT_TRUE(IsDoShowShopLayer());
  askForEverything();
  EXPECT_THAT(payments, ElementsAre(PayState::Failed));
  EXPECT_FALSE(MemberManager::getMemberManager()->isMember());
  EXPECT_THAT(global.goodsList, IsEmpty());
  EXPECT_EQ(Settings::getText("activationResult"), "120");
  EXPECT_EQ(global.signUpState, SignUpState::Failed);
  EXPECT_EQ(global.shake.status, YaoYiYaoInfo::Status::Failed);
  EXPECT_FALSE(global.voted);
  EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "");
  EXPECT_FALSE(isFileExistInSDCard("a.png"));
}

TEST_F(Desktop, AProfileScriptsEveryService) {
  // The raw string is interrupted once, to put in the path of a picture file written for this
  // test.
  host = create(data.path(), data.write("profile.json", R"({
    "channel": "7038", "payment": "success", "membership": "success", "vote": "success",
    "coupons": {"amount": 30}, "exchange": {"text": "555"}, "giftCode": {"amount": 5000},
    "prizes": {"prizes": [{"id": 1005, "count": 3, "price": 20}]},
    "records": {"records": [{"id": 1005, "code": "123", "date": "today"}]},
    "signUp": {"code": 200}, "shake": {"latitude": 31.25, "longitude": 121.5},
    "pictures": {"text": ")" + data.write("source", "picture").string() +
                                                            R"("}})"));
  ASSERT_TRUE(host);
  // The assignment above destroyed the host that the fixture had installed, so the new one must be
  // installed before any request.
  Host::install(host.get());
  askForEverything();
  EXPECT_EQ(getChannel(), 7038);
  EXPECT_THAT(payments, ElementsAre(PayState::Succeeded));
  EXPECT_TRUE(MemberManager::getMemberManager()->isMember());
  EXPECT_EQ(global.couponCount, 30);
  // The profile gives only the id, count and price; the name is found from the id, as it is for
  // the records below.
  EXPECT_THAT(global.goodsList, ElementsAre(FieldsAre(1005, 3, 20, 0, "大雨伞")));
  EXPECT_THAT(global.exchangeRecords, ElementsAre(FieldsAre(1005, "大雨伞", "123", "today")));
  EXPECT_EQ(Settings::getText("activationResult"), "5000");
  EXPECT_EQ(global.signUpState, SignUpState::NeedsPhone);
  // Both coordinates are exact in binary, so comparing them for equality holds.
  EXPECT_THAT(global.shake, FieldsAre(YaoYiYaoInfo::Status::Located, 31.25, 121.5, 0, 2));
  EXPECT_TRUE(global.voted);
  // The file is fetched from the path in the profile and stored under the name that was asked for.
  EXPECT_EQ(data.read(getSDCardDirectory() + "a.png"), "picture");
  EXPECT_EQ(DoExchangeHFQ(7, 2001, "139"), "555");
  EXPECT_THAT(host->calls("doExchangeHFQ"),
              ElementsAre(FieldsAre("doExchangeHFQ", ElementsAre("7", "2001", "139"))));
}

TEST_F(Desktop, AnswersComeInTheirOrderAfterTheirDelayAndTheLastRepeats) {
  // An entry with only a delay succeeds once the delay is over.
  ASSERT_TRUE(host->setProfile(R"({"payment": [{"delay": 2.5}, "cancel"], "shake": {"delay": 1}})"));
  shakeStart(2);
  // Cancelled before its one second is up; the status must still be idle after the answer's time
  // has passed.
  shakeCancel();
  pay.pay(2, PayType::Beans);
  // One millisecond short of the 2.5 seconds, so nothing may have come yet.
  pass(2499ms);
  EXPECT_THAT(payments, IsEmpty());
  pass(1ms);
  // The first round takes the second entry of the list, the next finds the list used up and gets
  // that entry again.
  for (int i = 0; i < 2; ++i) {
    pay.pay(2, PayType::Beans);
    pass(0s);
  }
  EXPECT_THAT(payments, ElementsAre(PayState::Succeeded, PayState::Cancelled, PayState::Cancelled));
  EXPECT_EQ(global.shake.status, YaoYiYaoInfo::Status::Idle);
}

TEST_F(Desktop, ALatePaymentIsBookedToItsOwnPackAndHoldsBackTheNext) {
  ASSERT_TRUE(host->setProfile(R"({"payment": [{"delay": 130}, "failure"]})"));
  // Reads the stored purchases back as the pack and its status, in the order they were booked.
  const auto records = [] {
    std::vector<std::string> stored;
    for (int i = 0; i < Settings::getInt("buy_record_count"); ++i)
      stored.push_back(Settings::getText(fmt::format("buy_record_num_{}", i)) + ' ' +
                       Settings::getText(fmt::format("buy_record_status_{}", i)));
    return stored;
  };
  booking = true;
  EXPECT_TRUE(pay.pay(10, PayType::Beans));
  pass(125s);
  // The first payment is still open after 125 of its 130 seconds, so another is refused. Were it
  // let in, the late answer could be booked to the wrong pack.
  EXPECT_FALSE(pay.pay(2, PayType::Beans));
  pass(5s);
  EXPECT_THAT(records(), ElementsAre("10 充值成功"));
  EXPECT_EQ(NetUser::getMyNetUser()->getBean(), 105000);

  EXPECT_TRUE(pay.pay(2, PayType::Beans));
  pass(0s);
  EXPECT_THAT(records(), ElementsAre("10 充值成功", "2 充值失败"));

  // An answer that nothing waits for leaves no trace.
  HostAnswers::payRet(HostAnswers::kPaySucceeded);
  pass(0s);
  EXPECT_THAT(payments, ElementsAre(PayState::Succeeded, PayState::Failed));
  EXPECT_EQ(NetUser::getMyNetUser()->getBean(), 105000);
  EXPECT_EQ(records().size(), 2u);
  // The refused payment never reached the host: three were tried and two calls were made.
  EXPECT_EQ(host->calls("payFeeCallByCpp").size(), 2u);
}

TEST_F(Desktop, ABadProfileIsRefusedWhole) {
  // Each text has one flaw, such as a number where text belongs, a misspelled key, an unknown
  // answer, a negative delay or an unknown field inside a service.
  for (const char* json :
       {"", "[]", R"({"channel": 7038})", R"({"channel": "1", "paymnt": "success"})", R"({"payment": "yes"})",
        R"({"payment": {"delay": -1}})", R"({"shake": {"lat": 1}})"})
    EXPECT_FALSE(host->setProfile(json)) << json;
  // One refused profile held a valid channel, "1", beside its misspelled key. The market id shows
  // that not even this part was taken over.
  EXPECT_EQ(getMarketID(), "7000");
  EXPECT_FALSE(create(data.path(), data.path() / "absent.json"));
}

}  // namespace
}  // namespace landlord
