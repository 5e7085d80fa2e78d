// What the desktop host says about the device, and how it answers each service. docs/host-profile.md
// describes the JSON form.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlord {

struct HostProfile {
  enum class Service {
    Payment,
    Prizes,
    Coupons,
    Exchange,
    Records,
    GiftCode,
    Membership,
    SignUp,
    Shake,
    Vote,
    Pictures,
  };
  enum class Result { Success, Failure, Cancel, None };

  struct Prize {
    int id = 0;
    int count = 0;
    int price = 0;
    int type = 0;
  };

  struct Exchange {
    int id = 0;
    std::string code;
    std::string date;
  };

  /// Each service reads the fields that mean something to it.
  struct Answer {
    bool succeeded() const { return result == Result::Success; }

    Result result = Result::Failure;
    double delay = 0;         ///< Seconds of game time.
    std::optional<int> code;  ///< Given to the library in place of the result's own code.
    std::optional<std::string> text;
    int amount = 0;
    double latitude = 0;
    double longitude = 0;
    float radius = 0;
    std::vector<Prize> prizes;
    std::vector<Exchange> records;
  };

  /// None, with the reason in `error`, for malformed JSON, an unknown key or a value of the wrong kind.
  static std::optional<HostProfile> parse(std::string_view json, std::string& error);

  /// The service's next scripted answer; the last one repeats. A failure when none is scripted.
  Answer next(Service service);

  std::string channel = "7000";
  std::string launchText = "   ";
  /// None: the desktop's own, which names the machine.
  std::optional<std::string> phoneType;
  std::string subscriberId;
  std::optional<std::string> mac;
  std::string shakeUserId;
  bool debug = false;
  bool validSystem = true;
  std::map<Service, std::deque<Answer>> scripts;
};

}  // namespace landlord
