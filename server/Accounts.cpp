/*
 * Keeps the players' accounts in one database table and holds no copy of them, so each call works
 * on what is stored. Passwords are kept as salted PBKDF2 hashes, and both creating an account and
 * checking a password go through hashOf. Most changes are a single statement whose returned row
 * tells whether an account matched. For the daily gift, visit comes first and works out the Gift
 * that claim then pays.
 */
#include "server/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "server/Database.h"

namespace landlord::server {
namespace {

// Both are stored as hex, so a salt takes 32 characters and a hash 64.
constexpr std::size_t kSaltBytes = 16, kHashBytes = 32;
// accountIn reads these by position: a change of order here must be made there too.
constexpr const char* kColumns = "id, nickname, face, beans, wins, losses";

std::string selectAccounts(std::string_view rest) {
  return std::string("SELECT ").append(kColumns).append(" FROM accounts ").append(rest);
}

Account accountIn(const Database::Row& row) {
  return {row.number(0), row.text(1), row.number(2), row.number(3), row.number(4), row.number(5)};
}

template <std::size_t N>
std::string hex(const std::array<unsigned char, N>& bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // Two digits for each byte: 175 gives 175 / 16 = 10, an "a", and 175 % 16 = 15, an "f".
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

// Both give an empty text on failure.

std::string newSalt() {
  std::array<unsigned char, kSaltBytes> salt;
  return RAND_bytes(salt.data(), salt.size()) == 1 ? hex(salt) : "";
}

std::string hashOf(std::string_view password, const std::string& salt, int rounds) {
  std::array<unsigned char, kHashBytes> hash;
  const int done = PKCS5_PBKDF2_HMAC(
      password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
      static_cast<int>(salt.size()), rounds, EVP_sha256(), hash.size(), hash.data());
  // An empty salt counts as failure, so create needs just one check for both steps. The salt goes
  // in as its hex text, exactly as it is stored.
  return done == 1 && !salt.empty() ? hex(hash) : "";
}

}  // namespace

std::optional<Account> Accounts::create(const std::string& name, std::string_view password,
                                        const std::string& nickname, int faceId) {
  const std::string salt = newSalt();
  const std::string hash = hashOf(password, salt, _passwordRounds);
  if (hash.empty()) return std::nullopt;
  // A taken name breaks the UNIQUE rule, the insert is ignored and no row comes back. An empty
  // name becomes NULL, which may occur many times. The first account gets id 100001, as max(id) of
  // an empty table is NULL, and the next 100002.
  const auto created = _database.row(
      "INSERT OR IGNORE INTO accounts (id, name, salt, rounds, hash, nickname, face, beans) "
      "VALUES ((SELECT coalesce(max(id) + 1, ?) FROM accounts), nullif(?, ''), ?, ?, ?, ?, ?, ?) "
      "RETURNING id",
      {kFirstId, name, salt, _passwordRounds, hash, nickname, faceId, kStartingBeans});
  return created ? find(created->number(0)) : std::nullopt;
}

std::optional<Account> Accounts::find(std::int32_t id) {
  const auto row = _database.row(selectAccounts("WHERE id = ?"), {id});
  return row ? std::optional(accountIn(*row)) : std::nullopt;
}

std::int32_t Accounts::idOf(const std::string& name) {
  // An empty name finds nobody, since create stores it as NULL.
  const auto row = _database.row("SELECT id FROM accounts WHERE name = ?", {name});
  return row ? row->number(0) : 0;
}

bool Accounts::hasPassword(std::int32_t id, std::string_view password) {
  const auto row = _database.row("SELECT salt, rounds, hash FROM accounts WHERE id = ?", {id});
  if (!row) return false;
  // Uses the rounds stored with the account, so passwords stay valid when the setting for new ones
  // changes.
  const std::string given = hashOf(password, row->text(0), row->number(1));
  const std::string stored = row->text(2);
  // The sizes must match first, because the comparison reads that many bytes from both. Its time
  // does not depend on where they differ.
  return !given.empty() && given.size() == stored.size() &&
         CRYPTO_memcmp(given.data(), stored.data(), given.size()) == 0;
}

bool Accounts::setProfile(std::int32_t id, const std::string& nickname, int faceId) {
  return _database
      .row("UPDATE accounts SET nickname = ?, face = ? WHERE id = ? RETURNING id", {nickname, faceId, id})
      .has_value();
}

bool Accounts::setBeans(std::int32_t id, std::int32_t beans) {
  return _database
      .row("UPDATE accounts SET beans = ? WHERE id = ? RETURNING id", {std::clamp(beans, 0, kMostBeans), id})
      .has_value();
}

void Accounts::recordHand(std::int32_t id, std::int32_t beanChange, bool won) {
  // Adds to the stored purse within the statement and keeps the result in range: 300 beans and a
  // change of -500 leave 0.
  _database.run(
      "UPDATE accounts SET beans = max(0, min(beans + ?, ?)), wins = wins + ?, losses = losses + ? "
      "WHERE id = ?",
      {beanChange, kMostBeans, won ? 1 : 0, won ? 0 : 1, id});
}

std::optional<Gift> Accounts::visit(std::int32_t id, int day) {
  // With a streak of 3 on day 100, a visit on day 101 makes it 4, another that day leaves it at 4,
  // and one on day 103 starts again at 1.
  const auto row = _database.row(
      "UPDATE accounts SET login_day = ?1, "
      "streak = CASE ?1 - login_day WHEN 0 THEN streak WHEN 1 THEN streak + 1 ELSE 1 END "
      "WHERE id = ?2 RETURNING streak, gift_day",
      {day, id});
  if (!row) return std::nullopt;
  // A streak of 7 stays on rung 5, the last. The gift is claimable if none has been paid on this
  // day yet.
  return Gift{std::clamp<int>(row->number(0), 1, Gift::kLadder.size()), row->number(1) < day};
}

bool Accounts::claim(std::int32_t id, int day, const Gift& gift) {
  // The condition and the new gift_day are in one statement, so a second claim on the same day
  // matches no row and pays nothing. The gift should come from visit, which keeps its day within
  // the ladder.
  return _database
      .row(
          "UPDATE accounts SET beans = min(beans + ?1, ?2), gift_day = ?3 WHERE id = ?4 AND gift_day < ?3 "
          "RETURNING id",
          {gift.beans(), kMostBeans, day, id})
      .has_value();
}

std::vector<Account> Accounts::richest(int count) {
  std::vector<Account> accounts;
  // Equal purses are ordered by id. A failed query gives an empty list.
  if (const auto rows = _database.run(selectAccounts("ORDER BY beans DESC, id LIMIT ?"), {count}))
    for (const Database::Row& row : *rows) accounts.push_back(accountIn(row));
  return accounts;
}

int Accounts::rankOf(const Account& account) {
  // Counts those ahead in the same order as richest. For 500 beans and id 3, others with 800, with
  // 500 and id 1, and with 500 and id 7 put two ahead, so the rank is 3. A failed query gives 0.
  const auto ahead =
      _database.row("SELECT count(*) FROM accounts WHERE beans > ?1 OR (beans = ?1 AND id < ?2)",
                    {account.beans, account.id});
  return ahead ? ahead->number(0) + 1 : 0;
}

}  // namespace landlord::server
