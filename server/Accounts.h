// The players' accounts: passwords, names, beans and the daily gift. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlord::server {

class Database;

struct Account {
  std::int32_t id = 0;
  std::string nickname;
  int faceId = 0;
  std::int32_t beans = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
};

/// Today's gift of one player.
struct Gift {
  /// By the number of consecutive days; the last amount repeats.
  static constexpr std::array<std::int32_t, 5> kLadder = {500, 1000, 1500, 2000, 3000};

  int day = 0;  ///< The rung of the ladder, from 1.
  bool isClaimable = false;

  std::int32_t beans() const { return kLadder[day - 1]; }
};

class Accounts {
 public:
  /// Lower ids are left to the robots.
  static constexpr std::int32_t kFirstId = 100'001;
  static constexpr std::int32_t kStartingBeans = 10'000;
  /// Keeps every sum of two purses within 32 bits.
  static constexpr std::int32_t kMostBeans = 999'999'999;

  Accounts(Database& database, int passwordRounds) : _database(database), _passwordRounds(passwordRounds) {}

  /// None when the name is taken. An account without a name logs in by its id only.
  std::optional<Account> create(const std::string& name, std::string_view password,
                                const std::string& nickname, int faceId);
  std::optional<Account> find(std::int32_t id);
  /// 0 when no account has the name.
  std::int32_t idOf(const std::string& name);
  bool hasPassword(std::int32_t id, std::string_view password);

  bool setProfile(std::int32_t id, const std::string& nickname, int faceId);
  bool setBeans(std::int32_t id, std::int32_t beans);
  void recordHand(std::int32_t id, std::int32_t beanChange, bool won);

  /// Counts a visit on that calendar day.
  std::optional<Gift> visit(std::int32_t id, int day);
  /// Pays the gift, unless it has been paid that day.
  bool claim(std::int32_t id, int day, const Gift& gift);

  std::vector<Account> richest(int count);
  int rankOf(const Account& account);

 private:
  Database& _database;
  int _passwordRounds;
};

}  // namespace landlord::server
