/*
 * Runs the account list, its sealed passwords, the purchase records and the sound settings against
 * a settings store opened in a temporary directory. The fixture opens the store before a test and
 * closes it afterwards. restart() closes and reopens the same directory, so stored values survive
 * it, while the managers, reached through static getters, stay the same objects. Tests therefore
 * call load() where they want a manager's own fields read again from the store. Several tests swap
 * the key file on disk between two steps, and there the order of moving, saving and restarting
 * decides the outcome.
 */
#include "core/pay/BuyRecordManager.h"
#include "core/store/SecretBox.h"
#include "core/store/SetConfig.h"
#include "core/store/UserXML.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "tests/core/CoreTest.h"
#include "tests/support/TempDir.h"

namespace landlord {
namespace {

using testing::FieldsAre;

class Store : public CoreTest {
 protected:
  // The member initialisers run before this body, so the directory exists when the store is opened
  // in it.
  Store() { restart(); }
  // Members are destroyed after this body, so the store is closed while its directory still
  // exists.
  ~Store() override { Settings::close(); }

  void restart() {
    Settings::close();
    Settings::open(data.path());
  }

  // Name and password are derived from the id, so a value that lands in the wrong slot shows whose
  // it is: logIn(3) saves "secret3". The default city is empty, which reveals a city left over
  // from another account.
  void logIn(int dbid, std::string_view city = "") {
    me.setDBID(dbid);
    me.setPassword(fmt::format("secret{}", dbid));
    me.setNickName(fmt::format("玩家{}", dbid));
    me.setCity(city);
    Settings::setBool(UserXML::kLogonedKey, true);
    accounts.save();
  }

  // FieldsAre matches by position, so the arguments must stay in the order in which the list entry
  // declares its fields.
  static auto account(int dbid, const char* city) {
    return FieldsAre(fmt::format("玩家{}", dbid), std::to_string(dbid), fmt::format("secret{}", dbid), city);
  }

  TempDir data;
  UserXML& accounts = *UserXML::getUserXML();
};

TEST_F(Store, AFirstStartProposesTheDevicesNameAndALaterOneTheLastAccount) {
  accounts.load();
  EXPECT_EQ(accounts.account.getNickName(), "电视盒");
  // Accepts the four whole numbers from 1047 to 1050.
  EXPECT_NEAR(accounts.account.getHeadID(), 1048.5, 1.5);

  logIn(1, "上海");
  logIn(2);
  // This login carries no city, yet the list below still expects 上海 for account 1: an empty city
  // does not overwrite a stored one, and a known account keeps its place.
  logIn(1);
  restart();
  accounts.load();
  EXPECT_EQ(accounts.account.getDBID(), 1);
  EXPECT_EQ(accounts.account.getUserPassword(), "secret1");
  EXPECT_THAT(accounts.getUserList(), ElementsAre(account(1, "上海"), account(2, "")));
}

TEST_F(Store, ASeventhAccountReplacesAWholeOne) {
  for (int dbid = 1; dbid <= 6; ++dbid) logIn(dbid, "上海");
  // Six accounts fill the list. The seventh has no city, so the match below fails if the slot it
  // takes over keeps the old 上海.
  logIn(7);
  ASSERT_EQ(Settings::getInt("totalusercount"), 6);
  EXPECT_THAT(accounts.getUserList().at(Settings::getInt("lastloginuserindex")), account(7, ""));
}

TEST_F(Store, DeletingMovesWholeAccountsAndLeavesNoPassword) {
  logIn(1, "上海");
  logIn(2, "北京");
  logIn(3, "广州");
  // With three accounts the valid indices are 0 to 2, so index 3 must change nothing.
  accounts.deleteAtIndex(3);
  // Accounts 2 and 3 move down one slot. The last login was at index 2 and must follow its account
  // to 1, and the vacated slot 2 must not keep a password.
  accounts.deleteAtIndex(0);
  EXPECT_THAT(accounts.getUserList(), ElementsAre(account(2, "北京"), account(3, "广州")));
  EXPECT_EQ(Settings::getInt("lastloginuserindex"), 1);
  EXPECT_EQ(Settings::getText("net_user_pass_2"), "");

  // This removes the account that logged in last, so load() has to propose the one that remains.
  accounts.deleteAtIndex(1);
  accounts.load();
  EXPECT_EQ(accounts.account.getDBID(), 2);
  accounts.deleteAtIndex(0);
  EXPECT_FALSE(Settings::getBool(UserXML::kLogonedKey));
}

TEST_F(Store, APasswordIsReadableOnlyUnalteredAndWithItsInstallationsKey) {
  logIn(1);
  const std::string stored = Settings::getText("net_user_pass_0");
  for (const auto& file : std::filesystem::directory_iterator(data.path()))
    EXPECT_EQ(data.read(file.path()).find("secret"), std::string::npos) << file;
  EXPECT_THAT(log, Not(HasSubstr("secret")));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(data.path() / "account.key").permissions(),
            perms::owner_read | perms::owner_write);

  EXPECT_EQ(SecretBox::open(stored), "secret1");
  // Sealing the same text twice gives different results, so seals cannot be compared to find equal
  // passwords.
  EXPECT_NE(SecretBox::seal("secret1"), stored);
  // Text that is not a seal comes back unchanged, which keeps passwords stored in the clear
  // usable.
  EXPECT_EQ(SecretBox::open("in the clear"), "in the clear");
  std::string altered = stored;
  // The replacement depends on the old character, so the seal really changes even if it already
  // ended in '0'.
  altered.back() = altered.back() == '0' ? '1' : '0';
  // Changed, shortened and lengthened seals all open as an empty string. One extra character
  // changes whether the length is even, two do not.
  for (const std::string& bad : {altered, stored.substr(0, 20), stored + "z", stored + "zz"})
    EXPECT_EQ(SecretBox::open(bad), "");
  std::filesystem::remove(data.path() / "account.key");
  EXPECT_EQ(SecretBox::open(stored), "");
}

TEST_F(Store, AKeyThatCannotBeReadIsLeftAndWipesNoPassword) {
  for (int dbid = 1; dbid <= 3; ++dbid) logIn(dbid);
  const std::filesystem::path key = data.path() / "account.key", away = data.path() / "away.key";
  std::filesystem::rename(key, away);
  // A directory in the key's place exists but cannot be read as a file, which is a different case
  // from a missing key, where a new one may be made.
  std::filesystem::create_directory(key);

  logIn(1);
  logIn(4);
  accounts.deleteAtIndex(1);
  EXPECT_TRUE(std::filesystem::is_directory(key));
  // Counts the warning in the whole log: two logins and a deletion without a usable key must
  // report it once, not each time.
  size_t said = 0;
  for (size_t at = log.find("not remembered"); at != std::string::npos;
       at = log.find("not remembered", at + 1))
    ++said;
  EXPECT_EQ(said, 1u);

  std::filesystem::remove(key);
  std::filesystem::rename(away, key);
  restart();
  const std::vector<UserXMLInfo> stored = accounts.getUserList();
  // Accounts 1 to 4 less the deleted account 2 leave 1, 3 and 4, so "secret3" must have moved to
  // index 1 with its seal intact.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].password, "secret1");
  EXPECT_EQ(stored[1].password, "secret3");
  // No key could seal the new account's password, and none of another account is left in its place.
  EXPECT_EQ(stored[2].password, "");
}

TEST_F(Store, AKeyLinkThatLeadsNowhereIsLeftAndSaid) {
  logIn(1);
  const std::filesystem::path key = data.path() / "account.key", away = data.path() / "away.key";
  std::filesystem::rename(key, away);
  std::filesystem::create_symlink(away, key);
  // Moving the target after the link was made leaves the link dangling.
  std::filesystem::rename(away, data.path() / "elsewhere.key");

  logIn(1);
  // is_symlink looks at the link itself, not at its target, so this holds only if nothing has
  // replaced the link.
  EXPECT_TRUE(std::filesystem::is_symlink(key));
  EXPECT_THAT(log, HasSubstr(fmt::format("cannot read {}", key.string())));

  // Once what it leads to is back, the password is there.
  std::filesystem::rename(data.path() / "elsewhere.key", away);
  restart();
  EXPECT_EQ(accounts.getUserList().at(0).password, "secret1");
}

TEST_F(Store, AMovedAccountKeepsASealThatTheKeyOfTheDayCannotOpen) {
  for (int dbid = 1; dbid <= 3; ++dbid) logIn(dbid);
  // An account stored in the clear by an earlier installation.
  Settings::setText("net_user_pass_2", "secret3");
  const std::filesystem::path key = data.path() / "account.key", away = data.path() / "away.key";
  std::filesystem::rename(key, away);
  // A key of the right length but with other bytes: it can seal, but it cannot open what the first
  // key sealed.
  data.write("account.key", std::string(32, 'k'));

  // Account 2 moves to slot 0 with a seal this key cannot open, so the seal must be carried over
  // as it is. Account 3 moves to slot 1 from clear text and is sealed on the way.
  accounts.deleteAtIndex(0);
  EXPECT_THAT(Settings::getText("net_user_pass_1"), testing::StartsWith("aes256gcm:"));
  // Renaming replaces the substitute key. The first key opens account 2 again but not account 3's
  // new seal, whose password is therefore left unchecked here.
  std::filesystem::rename(away, key);
  restart();
  EXPECT_THAT(accounts.getUserList(), ElementsAre(account(2, ""), FieldsAre("玩家3", "3", testing::_, "")));
  // The one sealed anew is sealed with the key that was there.
  std::filesystem::remove(key);
  data.write("account.key", std::string(32, 'k'));
  restart();
  EXPECT_EQ(accounts.getUserList().at(1).password, "secret3");
}

TEST_F(Store, ADamagedKeyIsSetAsideBeforeANewOneIsMade) {
  // Five bytes where a key has 32.
  data.write("account.key", "short");
  logIn(1);
  EXPECT_EQ(data.read("account.key.damaged-1"), "short");
  EXPECT_EQ(std::filesystem::file_size(data.path() / "account.key"), 32u);
  EXPECT_EQ(SecretBox::open(Settings::getText("net_user_pass_0")), "secret1");
}

TEST_F(Store, StoredCountsAreClamped) {
  BuyRecordManager& purchases = *BuyRecordManager::getBuyRecordManager();
  // A negative count reads as none, and a huge one as the capacity: six accounts and eight
  // purchases.
  for (const int count : {-3, INT32_MAX}) {
    Settings::setInt("totalusercount", count);
    Settings::setInt("buy_record_count", count);
    purchases.load();
    EXPECT_EQ(accounts.getUserList().size(), count < 0 ? 0u : 6u);
    EXPECT_EQ(purchases.records().size(), count < 0 ? 0u : 8u);
  }
}

TEST_F(Store, TheLastEightPurchasesAreKept) {
  BuyRecordManager& purchases = *BuyRecordManager::getBuyRecordManager();
  // Only the ninth payment is reported as failed. Nine records for eight places push out the
  // first, so the list starts at 2 yuan and index 7 holds the failure.
  for (int yuan = 1; yuan <= 9; ++yuan) purchases.onPayRet(yuan != 9, yuan);
  restart();
  purchases.load();
  ASSERT_EQ(purchases.records().size(), 8u);
  EXPECT_THAT(purchases.records().front(), FieldsAre("2024-03-09 09:05:00", "2", "充值成功"));
  EXPECT_EQ(Settings::getText("buy_record_status_7"), "充值失败");
}

TEST_F(Store, MutingZeroesBothVolumesForGood) {
  SetConfig& config = *SetConfig::getSetConfig();
  EXPECT_FLOAT_EQ(config.getMusicVol(), 0.5f);
  config.setNoSound(true);
  // Switching the sound back on does not bring the old volumes back.
  config.setNoSound(false);
  EXPECT_EQ(Audio::effectsVolume(), 0);
  restart();
  // The default of -1 tells a stored zero from a value that was never written.
  EXPECT_EQ(Settings::getInt("music_value", -1), 0);
  EXPECT_EQ(config.getEffect(), 0);
}

}  // namespace
}  // namespace landlord
