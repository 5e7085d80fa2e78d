// The login road and the hall's records, byte for byte.
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "core/store/UserXML.h"
#include "engine/Settings.h"
#include "net/DeviceIdentity.h"
#include "tests/net/Session.h"

namespace landlord::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// In these layouts `00*80` is eighty zero bytes and quoted text is its own characters. Numbers are
// little-endian, so 39300000 is 0x3039 = 12345 and 1904 is 0x0419 = 1049, the `headId` expected
// after the login.
const std::string kLoginSuccess =
    "64 33 0000 39300000 1904 02 00*80 'P' 00*15 b1b1bea9 00*12";  // 12345, 北京
const std::string kLastListPart = "65 04 0000";
const std::string kNameTaken = "64 42 0000 00*33 " + gbk("抱歉,您的帐号名已被人注册过");

// A session whose stored account has a nickname and a picture of its own, so that both can be
// recognised in the registration record: 1048 appears there as 1804.
class Plaza : public Session {
 protected:
  Plaza() {
    account.setNickName("TV");
    account.setHeadID(1048);
  }

  // The login and registration records expected below all end in these bytes. The tag is read from
  // the build settings, so the expectation follows the build.
  static std::string clientBlock() {
    return " 0c000000 0c000000 0c000000 8c0a0000 8c0a0000 '" + BuildSettings::get().clientTag +
           "' 00 dc070000 03000000 01000000";
  }

  NetUser& account = UserXML::getUserXML()->account;
};

TEST_F(Plaza, AFirstStartRegistersTheDeviceAndFetchesItsData) {
  // The listener owns a share of this text. An assertion that leaves the test early, with the
  // listener still set, then does not leave it writing to a dead string.
  auto log = std::make_shared<std::string>();
  Log::setListener([log](std::string_view line) { *log += line; });
  BuildSettings::overrideHall("localhost", listener.endpoint.port);
  net.login();
  acceptLink();
  expectSent(
      "64 49 0000 f501 2700 cad6bbfad3c3bba7 '-0cc175b9c0' 00*13 'TV' 00*30 '28e17f72' 00*8 01 00 1804 "
      "'abc0cc175b9c0f1b6a831c399e2697' 0000 '0cc175b9c0f1b6a831c399e2697726' 0000 591b0000 00*4" +
      clientBlock());
  // The name has been resolved, and it is the resulting address that is remembered.
  EXPECT_EQ(Settings::getText("IPList0"), "127.0.0.1");

  serverSends(kLoginSuccess);
  serverSends("65 02 0100");
  serverSends("65 02 0000");
  expectSent("65 09 0000 03000000 27000000 00*12");
  serverSends("65 03 0000 00*4 05000000 'S' 00*31");
  serverSends("65 04 0100 7f000001 00*8 05000000 0100 6400 411f 0000 00*32");
  serverSends(kLastListPart);
  // Only the last list part sets these requests off, and they are expected in a fixed order. Each
  // carries 39300000, the account number that arrived with the login.
  for (const char* request :
       {"0a 0000 39300000 2700 00", "01 0000 39300000 2700 00", "02 0000 39300000 2700 00",
        "04 0000 39300000 2700 00", "03 0000 39300000 2700 01", "03 0000 39300000 2700 02"})
    expectSent(std::string("67 ") + request + " 00*7");
  expectSent("65 3c 0000 39300000 00000000 dc070000 01000000 01000000");
  expectSent("67 0d 0000 39300000 2700 00*8");
  EXPECT_TRUE(net.isConnectToPlazaSucceed());

  // 88130000 is 0x1388 = 5000, the upper gold limit that the room manager must give for this
  // station.
  serverSends("67 0a 0000 00*4 64000000 02000000 03000000 00000000 88130000 'S' 00*63");
  // b80b0000 is 0x0bb8 = 3000 beans and 1e is grade 30. The small numbers differ from one another,
  // so two fields read in the wrong order would show in the comparison below.
  serverSends(
      "67 01 0000 00*6 00*32 b80b0000 1e 01000000 02000000 03000000 00*8 04000000 05000000 00 06000000 "
      "00*60");
  ASSERT_TRUE(runUntil([&] { return screen.heard() == Notes{"add-on"}; }));
  EXPECT_EQ(std::tuple(me.dbid, me.headId, me.beans, me.memberGrade, me.score, me.wins, me.losses,
                       me.areaRank, me.allRank),
            std::tuple(12345, 1049, 3000, 30, 1, 2, 3, 4, 5));
  EXPECT_EQ(std::tuple(me.getNickName(), me.getProvinceStr(), me.getCityStr()),
            std::tuple("电视", "P", "北京"));
  EXPECT_EQ(PropertyManager::getPropertyManager()->getByID(Property::kRuby).count, 6);
  EXPECT_EQ(RoomManager::getRoomManager()->getStationEx(enStationArea::Normal).at(0).getEnterMaxGold(), 5000);

  // Reads the account back from storage. The device is now known, so the second login sends the
  // number and password instead of registering again, and the old link is closed first.
  UserXML::getUserXML()->load();
  net.login();
  EXPECT_TRUE(server.seesClose());
  acceptLink();
  expectSent("64 03 0000 39300000 '28e17f72' 00*8" + clientBlock());
  Log::setListener({});
  // Both logins were logged in full, and none of the password or device texts may appear there.
  for (const char* secret : {"28e17f72", "0cc175b9c0", "abc"}) EXPECT_THAT(*log, Not(HasSubstr(secret)));
}

TEST_F(Plaza, ADeviceThatIsKnownAlreadyLogsInByNameOnce) {
  net.login();
  acceptLink();
  nextSent();
  // The refusal is answered by a login under the same name on a new link, and the screen hears
  // nothing of it. The same refusal a second time is passed on to the player, so the two steps
  // cannot go round in a circle.
  serverSends(kNameTaken);
  acceptLink();
  expectSent("64 02 0000 cad6bbfad3c3bba7 '-0cc175b9c0' 00*13 '28e17f72' 00*8" + clientBlock());
  EXPECT_EQ(screen.heard(), Notes{});
  EXPECT_EQ(fromHall(kNameTaken), Notes{"register 抱歉,您的帐号名已被人注册过"});

  // A result that stops short is kept with zeros for the rest: an empty one is a refusal without a message.
  global.registrationPending = true;
  EXPECT_EQ(fromHall("64 42 0000"), Notes{"register "});
  EXPECT_FALSE(global.registrationPending);
  EXPECT_EQ(fromHall("64 42 0000 01 00*32 'ok'"), Notes{"register ok"});
  // The plus sign turns the byte into an int, so that it compares and prints as a number and not
  // as a character.
  EXPECT_EQ(std::tuple(+global.registrationResult.cbResult, global.registrationResult.szMsg.utf8()),
            std::tuple(1, "ok"));
}

TEST_F(Plaza, ADeviceWithoutAMacAddressStillHasAnIdentityOfItsOwn) {
  device.mac = "";
  const DeviceIdentity first = DeviceIdentity::get();
  EXPECT_EQ(first.password, "28e17f72");
  // With neither a MAC address nor a subscriber number there is nothing of the device's to derive
  // an identity from. The substitute must still fill the usual lengths and, as the last check
  // shows, stay the same from one call to the next.
  device.subscriberId = "";
  const DeviceIdentity second = DeviceIdentity::get();
  EXPECT_NE(first.account, second.account);
  EXPECT_EQ(std::tuple(second.password.size(), second.identity.size(), second.mac.size()),
            std::tuple(8u, 30u, 30u));
  EXPECT_EQ(second.password, DeviceIdentity::get().password);
}

TEST_F(Plaza, TheLoginFinishesOnlyOnceTheHallHasAcceptedTheAccount) {
  // The hall that started the game supplies the account, so the login uses its number, 258 =
  // 0x0102, sent as 02010000, and its password, filled up with zeros to 16 bytes.
  global.hallLaunch = {.startedFromHall = true, .userId = "258", .password = "pw"};
  net.login();
  acceptLink();
  expectSent("64 03 0000 02010000 'pw' 00*14" + clientBlock());

  // None of these may complete the login: the end of the list and the user's data come without an
  // acceptance, the first acceptance is one byte short (118 of 119), the second has the account
  // number 0, and the last is whole but arrives from the room.
  fromHall(kLastListPart);
  fromHall("67 01 0000 00*136");
  fromHall("64 33 0000 39300000 00*114");
  fromHall("64 33 0000 00*119");
  fromRoom(kLoginSuccess);
  EXPECT_FALSE(net.isConnectToPlazaSucceed() || Settings::getBool("user_logoned"));
  EXPECT_EQ(UserXML::getUserXML()->getCount(), 0);

  fromHall(kLoginSuccess);
  EXPECT_TRUE(net.isConnectToPlazaSucceed());
  // The account is stored only now, with the password from the launch, since the hall's answer
  // does not bring one.
  EXPECT_EQ(UserXML::getUserXML()->getUserList().at(0).password, "pw");
}

TEST_F(Plaza, TheHallsNicknameKeepsItsFirst32BytesCutBetweenCharacters) {
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += "电";
  // In GBK the name takes 1 + 15 * 2 = 31 bytes and fits its field. In UTF-8 it would take 1 + 15
  // * 3 = 46, so it is cut: ten characters make 31 bytes, and an eleventh would make 34, past the
  // limit of 32.
  fromHall("67 01 0000 00*6 'a' " + gbk(fifteen) + " 00*99");
  std::string kept = "a";
  for (int i = 0; i < 10; ++i) kept += "电";
  EXPECT_EQ(NetUser::getMyNetUser()->getNickName(), kept);
}

TEST_F(Plaza, ATimeOutIsReportedOnceAndTheNextLoginTakesTheNextAddress) {
  // The name gives an address where nobody listens; the hall is at the first fall-back that differs.
  const_cast<BuildSettings&>(BuildSettings::get()).hallHost = "127.0.0.2";
  net.login();
  // Ten seconds are still within the limit and the eleventh passes it. A further minute must not
  // bring a second report.
  passSeconds(10);
  EXPECT_EQ(screen.heard(), Notes{});
  passSeconds(1);
  passSeconds(60);
  EXPECT_EQ(screen.heard(), Notes{"plaza time-out"});
  // A time-out alone does not try another address. That is left to the next login.
  EXPECT_FALSE(listener.hasCaller());

  net.login();
  acceptLink();
}

TEST_F(Plaza, SomeChannelsAndDebugHostsTakeTheirOwnRouteToTheHall) {
  auto& build = const_cast<BuildSettings&>(BuildSettings::get());
  build.proxyAddresses = {"127.0.0.11", "127.0.0.12"};
  build.fixedHallAddress = "127.0.0.41";
  build.testHallAddress = "127.0.0.99";
  // Logs in and returns the last connect line that was logged, which names the address and, if
  // there is one, the proxy. No link has to come about for this.
  const auto route = [&] {
    auto log = std::make_shared<std::string>();
    Log::setListener([log](std::string_view line) {
      if (line.find("CAsynTcp::Connect ") != std::string_view::npos) *log = line;
    });
    net.login();
    Log::setListener({});
    return *log;
  };

  // This channel reaches the hall through a proxy, beginning with the second of the two. After the
  // time-out the next login moves on to the other one.
  device.channel = "7020";
  EXPECT_THAT(route(), AllOf(HasSubstr("127.0.0.1:"), HasSubstr(" through 127.0.0.12")));
  passSeconds(11);
  EXPECT_THAT(route(), AllOf(HasSubstr("127.0.0.1:"), HasSubstr(" through 127.0.0.11")))
      << "once every address has failed";
  device.channel = "7041";
  EXPECT_THAT(route(), HasSubstr("127.0.0.41"));
  // The channel is still 7041, so this also shows that the debug host's test address comes before
  // the channel's fixed one.
  device.debug = true;
  EXPECT_THAT(route(), HasSubstr("127.0.0.99"));
}

TEST_F(Plaza, AnAccountWhosePasswordIsLostIsFoundAgainThroughTheDevice) {
  // Marked as logged in and with a number, but without a password, the account cannot log in by
  // number. The device registers again, and a hall that knows it would refuse the name and so lead
  // to the login by name.
  Settings::setBool(UserXML::kLogonedKey, true);
  account.setDBID(12345);
  net.login();
  acceptLink();
  EXPECT_THAT(hex(nextSent()), testing::StartsWith(hex(bytes("64 49"))));
}

TEST(HallAddresses, FailOverMovesOnFromAnAddressThatIsListedTwiceOrNotAtAll) {
  const auto& builtIn = BuildSettings::get().hallAddresses;
  HallIPList twice;
  EXPECT_EQ(twice.choose({"10.0.0.1", "10.0.0.1", "10.0.0.2"}), "10.0.0.1");
  // Without a failure in between, the choice stays where it is.
  EXPECT_EQ(twice.choose({"10.0.0.1", "10.0.0.1", "10.0.0.2"}), "10.0.0.1");
  twice.setFail();
  EXPECT_EQ(twice.choose({}), "10.0.0.2");

  HallIPList unlisted;
  const std::vector<std::string> tooMany(9, "10.0.0.9");
  EXPECT_EQ(unlisted.choose(tooMany), "10.0.0.9");
  // After the failed address come the built-in ones, in order and each without a failure mark,
  // however often the nine copies are offered.
  for (const std::string& next : builtIn) {
    unlisted.setFail();
    EXPECT_EQ(unlisted.choose(tooMany), next);
    EXPECT_FALSE(unlisted.isCurIPFail());
  }
  unlisted.setFail();
  // Past the last address there is nowhere to go: the choice stays on it and its failure mark
  // remains.
  EXPECT_EQ(unlisted.choose(tooMany), builtIn.back());
  EXPECT_TRUE(unlisted.isCurIPFail());

  // A mark stays with its entry, so the failed address comes back in one without it.
  HallIPList moved;
  EXPECT_EQ(moved.choose({"10.0.0.1"}), "10.0.0.1");
  moved.setFail();
  // Entry 0 still has its mark, and entry 1 now holds the very address that failed, so both are
  // passed over. Entry 2 lies beyond the two given addresses and is filled from the built-in list
  // at the same position.
  EXPECT_EQ(moved.choose({"10.0.0.3", "10.0.0.1"}), builtIn[2]);
}

TEST_F(Plaza, EachLaterRequestHasAFreshLinkAndNoTimeOut) {
  me.dbid = 7;
  net.changeUserInfo(1047, "斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗");
  acceptLink();
  // Of the twenty characters fifteen are sent: 15 * 2 = 30 bytes and a two-byte zero fill the
  // 32-byte field, so the text always has its end mark.
  expectSent("66 34 0000 00*16 07000000 00*64 " + gbk("斗斗斗斗斗斗斗斗斗斗斗斗斗斗斗") + "0000 1704 00*8");

  const auto request = [&](enRegisterAndLoginStatus state, const std::string& layout) {
    net.ConnectionToPlaza(state);
    acceptLink();
    expectSent(layout);
  };
  request(enRegisterAndLoginStatus_GetSendGold, "67 05 0000 07000000 2700 f501 00*6");
  request(enRegisterAndLoginStatus_QueryRubyMatchDuiHuan, "67 10 0000 07000000 2700 0100 00*6");
  // The same state sends a second request, differing in one number, over the same link: no new one
  // is accepted in between.
  expectSent("67 10 0000 07000000 2700 0200 00*6");

  auto log = std::make_shared<std::string>();
  Log::setListener([log](std::string_view line) { *log += line; });
  global.matchPhone = "13800138000";
  global.prizeChoice = 2;
  Match& match = *Match::getMatch();
  match.contactValue = 9;
  // The phone, the prize and the contact value are all set, but with no kind of contact chosen
  // nothing except the account number is sent.
  request(enRegisterAndLoginStatus_MatchContact, "67 0f 0000 07000000 00*116");
  match.contactKind = enStationMatchType{1};
  request(enRegisterAndLoginStatus_MatchContact,
          "67 0f 0000 07000000 01 2700 00*32 '13800138000' 00*5 02 00*64");
  // Each kind sends its own fields: the first the prize choice, 02, without the contact value,
  // this one the contact value, 9, without the prize. The record is 120 bytes long in each case.
  match.contactKind = enStationMatchType{2};
  request(enRegisterAndLoginStatus_MatchContact,
          "67 0f 0000 07000000 02 2700 00*28 09000000 '13800138000' 00*70");
  Log::setListener({});
  EXPECT_THAT(*log, Not(HasSubstr("13800138000")));

  // Nobody has answered, and still no time-out is reported: the limit holds for the login, not for
  // these requests.
  passSeconds(60);
  EXPECT_EQ(screen.heard(), Notes{});
}

TEST_F(Plaza, TheHallsRecordsReachTheSharedStateAndTheScreen) {
  EXPECT_EQ(fromHall("64 47 0000 00*4 e8030000 03 00000000 01000000 01 00*131"), Notes{"offered"});
  EXPECT_EQ(std::tuple(me.beans, global.sendGoldDays, global.sendGoldNothingToClaim),
            std::tuple(1000, 3, false));
  // f4010000 is 0x01f4 = 500, the amount granted; in the offer above that field is zero. The beans
  // are the new total, dc050000 = 1500, and are not added to the old one.
  EXPECT_EQ(fromHall("64 47 0000 00*4 dc050000 03 f4010000 00*136"), Notes{"granted"});
  // One byte short of the 149 that such a record has, so it is ignored and the state checked below
  // is still that of the grant.
  EXPECT_EQ(fromHall("64 47 0000 01*148"), Notes{});
  EXPECT_EQ(std::tuple(me.beans, global.sendGoldGranted), std::tuple(1500, 500));

  // The text fills all of its 256 bytes without an end mark, so reading has to stop at the field's
  // edge. The empty notice after it is not reported and does not wipe out this one.
  EXPECT_EQ(fromHall("67 02 0000 0000 61*256 01000000 00*4"), Notes{"notice"});
  EXPECT_EQ(fromHall("67 02 0000 00*266"), Notes{});
  EXPECT_EQ(std::tuple(global.notice, global.noticeKind), std::tuple(std::string(256, 'a'), 1));

  // Rows are 60 bytes long, so after one empty row the data lands in row 1. The second record is
  // of kind 3 and filled with letters, and the overall ranking must stay empty after it.
  fromHall("67 03 0000 0000 02 00 00*60 02000000 b6b7 00*30 b1b1bea9 00*12 09000000 00*484");
  fromHall("67 03 0000 0000 03 00 61*600");
  const RankingRow& row = global.areaRanking[1];
  EXPECT_EQ(std::tuple(row.rank, row.nickname, row.position, row.gold), std::tuple(2, "斗", "北京", 9));
  EXPECT_EQ(global.overallRanking[1].nickname, "");

  fromHall("67 04 0000 01000000 00*12 05000000 00*8");
  EXPECT_EQ(global.dwSendCount, (std::array<uint32_t, 5>{1, 0, 0, 0, 5}));

  show(UI_Room);
  EXPECT_EQ(fromHall("66 35 0000 00 'no' 00*130"), Notes{"changed false no"});
  // This record stops right after its text, without the padding of a full field, and must still
  // reach the screen.
  EXPECT_EQ(fromHall("67 0f 0000 00*5 'ok'"), Notes{"contact ok"});
}

}  // namespace
}  // namespace landlord::test
