/*
 * Turns the JSON text of a profile into device facts and one queue of answers for each service,
 * then deals those answers out. `parse` is the only way in for text. Its readers take keys out of
 * a copied object through `Members`, and whatever is left at the end is an error, as are wrong
 * types and bad values. These throw, and `parse` turns the exception into an empty result with a
 * reason, so no half-read profile gets out.
 */
#include "desktop/HostProfile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace landlord {
namespace {

// The JSON library reports by exceptions. They are used here too, and all end in `HostProfile::parse`.

using Json = nlohmann::json;
using Service = HostProfile::Service;
using Result = HostProfile::Result;

constexpr double kMaxDelay = 24 * 60 * 60;

constexpr std::pair<const char*, Service> kServices[] = {
    {"payment", Service::Payment},   {"prizes", Service::Prizes},         {"coupons", Service::Coupons},
    {"exchange", Service::Exchange}, {"records", Service::Records},       {"giftCode", Service::GiftCode},
    {"signUp", Service::SignUp},     {"membership", Service::Membership}, {"shake", Service::Shake},
    {"vote", Service::Vote},         {"pictures", Service::Pictures},
};

/// Takes an object's members one by one, so that a misspelt key is left over and reported.
class Members {
 public:
  // Throws when the value is not an object, so a number or a list in its place is rejected here.
  explicit Members(const Json& object) : _left(object.get<Json::object_t>()) {}

  template <class T>
  Members& read(const char* key, T& value) {
    // An absent key leaves the value as it was, which is how the defaults of the structs survive.
    if (const auto member = _left.extract(key)) value = member.mapped().get<T>();
    return *this;
  }

  template <class T>
  Members& read(const char* key, std::optional<T>& value) {
    // The optional is filled only when the key is present, so "not given" stays distinct from a
    // given zero.
    return _left.contains(key) ? read(key, value.emplace()) : *this;
  }

  /// A list, or a single value that stands for a list of one.
  Json::array_t list(const char* key) {
    const auto member = _left.extract(key);
    if (!member) return {};
    // The key "shake" may thus hold "failure" alone or ["failure", "success"].
    return member.mapped().is_array() ? member.mapped().get<Json::array_t>() : Json::array_t{member.mapped()};
  }

  void finish() const {
    // Call it after the last read, or a key still to be read would be reported as unknown.
    if (!_left.empty()) throw std::invalid_argument("unknown key \"" + _left.begin()->first + '"');
  }

 private:
  Json::object_t _left;
};

Result readResult(const std::string& name) {
  if (name == "success") return Result::Success;
  if (name == "failure") return Result::Failure;
  if (name == "cancel") return Result::Cancel;
  if (name == "none") return Result::None;
  throw std::invalid_argument("unknown result \"" + name + '"');
}

HostProfile::Answer readAnswer(const Json& json) {
  // The short form: "cancel" means the same as {"result": "cancel"}.
  if (json.is_string()) return {.result = readResult(json.get<std::string>())};

  HostProfile::Answer answer;
  // An object without a result succeeds, although a default `Answer` is a failure: {"amount": 50}
  // is a success with 50.
  std::string result = "success";
  Members members(json);
  members.read("result", result).read("delay", answer.delay).read("code", answer.code);
  members.read("text", answer.text).read("amount", answer.amount).read("radius", answer.radius);
  members.read("latitude", answer.latitude).read("longitude", answer.longitude);
  answer.result = readResult(result);
  // Both ends are allowed: 0 and 86400 seconds pass.
  if (answer.delay < 0 || answer.delay > kMaxDelay) throw std::invalid_argument("a delay is out of range");
  for (const Json& entry : members.list("prizes")) {
    auto& [id, count, price, type] = answer.prizes.emplace_back();
    Members(entry).read("id", id).read("count", count).read("price", price).read("type", type).finish();
  }
  for (const Json& entry : members.list("records")) {
    auto& [id, code, date] = answer.records.emplace_back();
    Members(entry).read("id", id).read("code", code).read("date", date).finish();
  }
  members.finish();
  return answer;
}

HostProfile readProfile(const Json& json) {
  HostProfile profile;
  Members members(json);
  members.read("channel", profile.channel).read("launchText", profile.launchText);
  members.read("phoneType", profile.phoneType).read("subscriberId", profile.subscriberId);
  members.read("mac", profile.mac).read("shakeUserId", profile.shakeUserId);
  members.read("debug", profile.debug).read("validSystem", profile.validSystem);
  for (const auto& [key, service] : kServices)
    for (const Json& answer : members.list(key)) profile.scripts[service].push_back(readAnswer(answer));
  members.finish();
  return profile;
}

}  // namespace

std::optional<HostProfile> HostProfile::parse(std::string_view json, std::string& error) {
  try {
    return readProfile(Json::parse(json));
  } catch (const std::exception& fault) {
    error = fault.what();
    return {};
  }
}

HostProfile::Answer HostProfile::next(Service service) {
  std::deque<Answer>& script = scripts[service];
  if (script.empty()) return {};
  Answer answer = script.front();
  // The last answer stays in the queue. A script of failure, success gives failure once and
  // success from then on.
  if (script.size() > 1) script.pop_front();
  return answer;
}

}  // namespace landlord
