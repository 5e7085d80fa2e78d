/*
 * Plays the phone's part for the library. Questions about the device are answered at once from the
 * profile, the machine or the data folder. Most service requests are recorded, take the next
 * scripted answer and wait in `_pending` until `update` finds them due on the game clock and
 * passes them to `HostAnswers`. The balance, prize-list and exchange calls share the tallies of
 * spent coupons and taken prizes, so an exchange shows in the next balance and stock. The helpers
 * at the top make and keep the device's address, which has to survive restarts.
 */
#include "desktop/DesktopHost.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "core/BuildSettings.h"
#include "core/host/HostAnswers.h"
#include "core/host/MemberManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "wire/Gbk.h"

namespace landlord {
namespace {

namespace fs = std::filesystem;
using Result = HostProfile::Result;

// Bounds the memory of a long session; see `record`.
constexpr size_t kRecordedCalls = 1000;
/// The gift-code screen's "failed for an unknown reason".
constexpr int kGiftCodeFailed = 120;
constexpr int kPictureFailed = -1;
/// A nickname's bytes on the wire, less the terminator.
constexpr size_t kModelBytes = 31;

/// Not from the game's generator: the account's password follows from it, whatever the seed.
std::string randomMac() {
  std::random_device entropy;
  std::array<uint8_t, 6> bytes{};
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(entropy());
  // The format applies to each byte, so 7 becomes "07" and the result always has 17 characters:
  // six pairs and five colons.
  return fmt::format("{:02x}", fmt::join(bytes, ":"));
}

/// Appears whole or not at all, and is never readable by others: a crash while it is written must not
/// leave an empty file, which would be a new device, with a new account, at the next start.
bool writeWhole(const fs::path& file, const std::string& text) {
  // `mkstemp` fills in the X's in place, so `draft` then holds the real name. The draft lies
  // beside its target because a rename is atomic only within one file system.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  // A short write counts as a failure. The sync comes before the rename, or a crash could leave
  // the final name on a file whose bytes never reached the disk.
  const bool written =
      write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
  close(descriptor);
  if (written && rename(draft.c_str(), file.c_str()) == 0) return true;
  // Also reached when the rename fails, so no draft is left behind in either case.
  unlink(draft.c_str());
  return false;
}

/// Keeps a damaged file under a name of its own, as the settings and the key keep theirs.
bool setAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  int number = 0;
  // Takes the first free number: with ".damaged-1" present the file becomes ".damaged-2", and the
  // earlier copy is not overwritten.
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (fs::exists(aside, error));
  fs::rename(file, aside, error);
  if (!error)
    Log::warning("DesktopHost {} was empty and is now {}; this device gets a new address", file.string(),
                 aside.string());
  return !error;
}

/// The folder's MAC address, made on first use. The accounts that the device registered are found through
/// it, so one that is there but cannot be read is never replaced. Empty, with the reason in `error`, when
/// it cannot be had.
std::string deviceMac(const fs::path& dataDir, std::string& error) {
  const fs::path file = dataDir / "device-mac";
  std::error_code problem;
  // Does not follow links, so a link whose target is gone counts as present and ends in an error
  // below instead of being replaced. A status that cannot be had for another reason takes the same
  // path.
  const fs::file_status status = fs::symlink_status(file, problem);
  if (status.type() != fs::file_type::not_found) {
    std::ifstream in(file);
    std::string mac;
    // An empty file fails the extraction too, but at its end, which `eof` tells apart from a real
    // read error. Only the first word is taken, so the newline written after the address does no
    // harm.
    if (!in || !(in >> mac || in.eof())) {
      error = fmt::format("cannot read {}: {}", file.string(), std::strerror(errno));
      return {};
    }
    if (!mac.empty()) return mac;
    if (!setAside(file)) {
      error = fmt::format("cannot set the empty {} aside", file.string());
      return {};
    }
  }
  // The outcome is not looked at here: without the folder `writeWhole` fails, and that is
  // reported.
  fs::create_directories(dataDir, problem);
  std::string mac = randomMac();
  if (writeWhole(file, mac + '\n')) return mac;
  error = fmt::format("cannot write {}: {}", file.string(), std::strerror(errno));
  return {};
}

/// Tells two friends at one table apart: the first nickname is the device's model, so it is the machine's
/// name, which also keeps the user's own name off the other players' screens.
std::string desktopModel() {
  std::array<char, HOST_NAME_MAX + 1> host{};
  // The length passed is one less than the buffer's, so the last byte stays zero and the text is
  // terminated even if the name was cut.
  if (gethostname(host.data(), host.size() - 1) != 0) host[0] = '\0';
  const std::string model = host.data();
  return model.empty() ? "桌面玩家" : std::string(wire::cutUtf8(model, kModelBytes));
}

std::optional<HostProfile> readProfile(const fs::path& file, std::string& error) {
  // Streaming a buffer that yields no characters sets the fail bit, so a missing file and an empty
  // one both skip the parsing.
  if (std::ostringstream json; json << std::ifstream(file).rdbuf())
    return HostProfile::parse(json.str(), error);
  error = "it is unreadable or empty";
  return {};
}

}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::create(const fs::path& dataDir, const fs::path& profileFile,
                                                 std::string& error) {
  // Without a file the default profile is used. It has no scripts, so each service request in it
  // is answered with failure.
  std::optional<HostProfile> profile = profileFile.empty() ? HostProfile{} : readProfile(profileFile, error);
  if (!profile) {
    error = fmt::format("cannot use the host profile {}: {}", profileFile.string(), error);
    return nullptr;
  }
  // Comes after the profile check, so an unusable profile leaves the data folder without a new
  // address.
  std::string mac = deviceMac(dataDir, error);
  if (mac.empty()) return nullptr;
  return std::unique_ptr<DesktopHost>(new DesktopHost(dataDir, std::move(mac), std::move(*profile)));
}

// The path is made absolute once, so a later change of the working directory does not move the
// pictures.
DesktopHost::DesktopHost(const fs::path& dataDir, std::string mac, HostProfile profile)
    : _pictures(fs::absolute(dataDir / "pictures")), _mac(std::move(mac)), _profile(std::move(profile)) {}

bool DesktopHost::setProfile(std::string_view json) {
  std::string error;
  std::optional<HostProfile> profile = HostProfile::parse(json, error);
  if (profile) {
    // The tallies belong to the old script's balance and stock, so they restart with the new one.
    // Requests already in `_pending` keep the answers they took from the old profile.
    _profile = std::move(*profile);
    _offered.clear();
    _couponsSpent = 0;
    _prizesTaken.clear();
  } else {
    Log::error("DesktopHost::setProfile {}", error);
  }
  return profile.has_value();
}

void DesktopHost::update() {
  // The entry leaves the map before its callback runs, so the callback may add or cancel requests
  // without touching a live iterator. The loop looks at the front anew each time, so a request
  // without delay that a callback makes is answered in this same call.
  while (!_pending.empty() && _pending.begin()->first <= Clock::now())
    _pending.extract(_pending.begin()).mapped().give();
}

std::vector<DesktopHost::Call> DesktopHost::calls(std::string_view method) const {
  std::vector<Call> found;
  for (const Call& call : _calls)
    if (call.method == method) found.push_back(call);
  return found;
}

template <class... Arguments>
void DesktopHost::record(std::string method, const Arguments&... arguments) {
  // At 1000 entries the oldest goes before the new one is added, so `calls` finds nothing older
  // than the last 1000 calls of all methods together.
  if (_calls.size() == kRecordedCalls) _calls.pop_front();
  _calls.push_back({std::move(method), {fmt::to_string(arguments)...}});
}

DesktopHost::Answer DesktopHost::answerLater(Service service, std::function<void(const Answer&)> give) {
  // The script moves on when the request is made, not when the answer is given, so answers follow
  // the order of the requests whatever their delays.
  Answer answer = _profile.next(service);
  // The delay is in seconds and the clock counts microseconds: 0.25 becomes 250000.
  const auto delay =
      std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(answer.delay));
  // A result of none uses up its place in the script but queues nothing, so the library never
  // hears back. The callback holds its own copy of the answer, as the local one is gone by then.
  if (answer.result != Result::None)
    _pending.emplace(Clock::now() + delay,
                     Pending{service, [answer, give = std::move(give)] { give(answer); }});
  return answer;
}

// The services.

bool DesktopHost::payFeeCallByCpp(int64_t dbid, const PaymentTexts& texts) {
  // Unpacks the texts so that each is recorded as an argument of its own after the account number.
  std::apply([&](const auto&... text) { record("payFeeCallByCpp", dbid, text...); }, texts);
  answerLater(Service::Payment, [](const Answer& answer) {
    using namespace HostAnswers;
    // A scripted code wins over the result. Without one, success, cancel and failure each give
    // their own code.
    const int unpaid = answer.result == Result::Cancel ? kPayCancelled : kPayFailed;
    payRet(answer.code.value_or(answer.succeeded() ? kPaySucceeded : unpaid));
  });
  return true;
}

bool DesktopHost::queryIsMemberURL(int64_t dbid, Text password) {
  record("queryIsMemberURL", dbid, password);
  answerLater(Service::Membership, [](const Answer& answer) {
    const enMemberReqStatus state =
        answer.succeeded() ? enMemberReqStatus::Member : enMemberReqStatus::Failed;
    HostAnswers::setMemberState(answer.code.value_or(static_cast<int>(state)));
  });
  return true;
}

bool DesktopHost::makeActivation(int64_t dbid, Text code) {
  record("makeActivation", dbid, code);
  answerLater(Service::GiftCode, [](const Answer& answer) {
    // The text wins over the code, and the code over the result. A success with amount 500 gives
    // "500", a bare failure "120", and either with code 7 gives "7".
    const int number = answer.code.value_or(answer.succeeded() ? answer.amount : kGiftCodeFailed);
    HostAnswers::returnActivation(answer.text.value_or(std::to_string(number)));
  });
  return true;
}

std::optional<int32_t> DesktopHost::getHFQNumber(int32_t dbid) {
  record("getHFQNumber", dbid);
  // The balance goes out twice: returned at once, and given again after the delay. The later one
  // reads `_couponsSpent` when it falls due, so an exchange made in between already lowers it.
  // With an amount of 100 and 30 spent both are 70, and neither falls below zero.
  const Answer next = answerLater(Service::Coupons, [this](const Answer& answer) {
    if (answer.succeeded())
      HostAnswers::getFHQNumber(std::to_string(std::max(answer.amount - _couponsSpent, 0)));
  });
  return next.succeeded() ? std::max(next.amount - _couponsSpent, 0) : 0;
}

bool DesktopHost::getExchangeGoodsInfo() {
  record("getExchangeGoodsInfo");
  const Answer next = answerLater(Service::Prizes, [this](const Answer& answer) {
    if (!answer.succeeded()) return;
    // The stock shown is the scripted count less what was taken: 3 with 2 taken shows 1. An id not
    // seen before starts at none taken.
    for (const auto& [id, count, price, type] : answer.prizes)
      HostAnswers::setGoods(id, std::max(count - _prizesTaken[id], 0), price, type);
  });
  // Kept at once, without waiting for the delay, so that `doExchangeHFQ` can look up prices. A
  // failed request leaves the previous list in place.
  if (next.succeeded()) _offered = next.prizes;
  return true;
}

bool DesktopHost::getExChangGoodsRecord() {
  record("getExChangGoodsRecord");
  answerLater(Service::Records, [](const Answer& answer) {
    if (!answer.succeeded()) return;
    // The clear goes out before the entries, so a success without records sends the clear alone.
    HostAnswers::clearExcRecord();
    for (const auto& [id, code, date] : answer.records) HostAnswers::getExcRecord(id, code, date);
  });
  return true;
}

std::optional<std::string> DesktopHost::doExchangeHFQ(int32_t dbid, int32_t goodsId, Text phone) {
  record("doExchangeHFQ", dbid, goodsId, phone);
  // The caller needs the result as the return value, so this does not go through `answerLater`,
  // and a scripted delay or code has no effect here.
  const Answer answer = _profile.next(Service::Exchange);
  if (!answer.succeeded()) return "";
  // An id that was not in the last list still succeeds but changes no tally, as its price is
  // unknown. A negative price counts as zero, so an exchange cannot raise the balance.
  const auto prize = std::ranges::find(_offered, goodsId, &HostProfile::Prize::id);
  if (prize != _offered.end()) {
    _couponsSpent += std::max(prize->price, 0);
    ++_prizesTaken[goodsId];
  }
  return answer.text.value_or("0");
}

bool DesktopHost::matchBaoMing(int32_t matchId, int32_t code, int32_t dbid, Text phone) {
  record("matchBaoMing", matchId, code, dbid, phone);
  answerLater(Service::SignUp, [](const Answer& answer) {
    using namespace HostAnswers;
    // Text and code fall back separately, so a script may replace the message and keep the usual
    // code, or the reverse.
    matchBaoMingRet(answer.text.value_or(answer.succeeded() ? "报名成功" : "报名失败，本设备不支持比赛报名"),
                    answer.code.value_or(answer.succeeded() ? kSignedUp : kSignUpFailed));
  });
  return true;
}

bool DesktopHost::shakeCallByCpp() {
  record("shakeCallByCpp");
  answerLater(Service::Shake, [](const Answer& answer) {
    HostAnswers::shakeRet(answer.succeeded(), answer.latitude, answer.longitude, answer.radius);
  });
  return true;
}

bool DesktopHost::shakeCancelCallByCpp() {
  record("shakeCancelCallByCpp");
  // Drops the shake answers still waiting, so none arrives after the cancel. Other services keep
  // theirs, and the script does not go back.
  std::erase_if(_pending, [](const auto& entry) { return entry.second.service == Service::Shake; });
  return true;
}

bool DesktopHost::getVoteBeautifulStatus(int32_t dbid) {
  record("getVoteBeautifulStatus", dbid);
  answerLater(Service::Vote,
              [](const Answer& answer) { HostAnswers::setVoteBeautifulStatus(answer.succeeded() ? 1 : 0); });
  return true;
}

bool DesktopHost::downloadPic(Text name) {
  record("downloadPic", name);
  // The answer's text names a local file that is copied into the pictures folder under the
  // requested name, in place of a download.
  answerLater(Service::Pictures, [folder = _pictures, name](const Answer& answer) {
    std::error_code error;
    // `create_directories` returns false for a folder that already exists, so the error code
    // decides. A code in the script replaces the outcome, even that of a copy that worked.
    const bool copied =
        answer.succeeded() && (fs::create_directories(folder, error) || !error) &&
        fs::copy_file(answer.text.value_or(""), folder / name, fs::copy_options::overwrite_existing, error);
    HostAnswers::downLoadPicRet(
        name, answer.code.value_or(copied ? HostAnswers::kPictureDownloaded : kPictureFailed));
  });
  return true;
}

// The device.

std::optional<std::string> DesktopHost::getPhoneType() {
  return _profile.phoneType.value_or(desktopModel());
}

std::optional<std::string> DesktopHost::getVersionName() {
  return BuildSettings::get().version;
}

std::optional<std::string> DesktopHost::getSDCardDirectory() {
  // The path itself has no slash at its end, so one is added for callers that append a file name.
  return _pictures.string() + '/';
}

std::optional<bool> DesktopHost::isFileExistInSDCard(Text name) {
  std::error_code absent;
  // The overload with an error code does not throw: a picture that cannot be looked up counts as
  // absent.
  return fs::is_regular_file(_pictures / name, absent);
}

// Notices that need no answer: they are taken and go nowhere.

bool DesktopHost::Vibrate(int64_t milliseconds) {
  record("Vibrate", milliseconds);
  return true;
}

bool DesktopHost::setDBIDAndPassword(int32_t dbid, Text password) {
  record("setDBIDAndPassword", dbid, password);
  return true;
}

bool DesktopHost::reWriteUserIdentification(int32_t dbid, Text identity, Text mac) {
  record("reWriteUserIdentification", dbid, identity, mac);
  return true;
}

bool DesktopHost::sendRequest(Text url) {
  record("sendRequest", url);
  return true;
}

bool DesktopHost::sendMyDBIDtoRecordVoteBeautiful(int32_t dbid) {
  record("sendMyDBIDtoRecordVoteBeautiful", dbid);
  return true;
}

bool DesktopHost::peltoSendData_7038() {
  record("peltoSendData_7038");
  return true;
}

// Pages and messages that only a phone or a TV box has.

bool DesktopHost::huoDongCallByCpp() {
  record("huoDongCallByCpp");
  return false;
}

bool DesktopHost::moreGameCallByCpp() {
  record("moreGameCallByCpp");
  return false;
}

bool DesktopHost::notifyFriend(Text phone, Text dbid) {
  record("notifyFriend", phone, dbid);
  return false;
}

}  // namespace landlord
