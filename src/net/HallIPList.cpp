#include "net/HallIPList.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord {
namespace {

constexpr char kCountKey[] = "IPListCount";

std::string addressKey(size_t index) {
  return fmt::format("IPList{}", index);
}

void store(const std::vector<std::string>& addresses) {
  const Settings::Batch batch;
  for (size_t i = 0; i < addresses.size(); ++i) Settings::setText(addressKey(i), addresses[i]);
  Settings::setInt(kCountKey, static_cast<int>(addresses.size()));
}

}  // namespace

const std::string& HallIPList::choose(const std::vector<std::string>& resolved) {
  if (!resolved.empty()) store(resolved);
  loadIPListFromXML();

  if (_current.empty()) {
    if (resolved.empty())
      getNotFailIP();
    else
      setCurIP(resolved.front());
    Log::info("first time connect to plaza ，IP is :{}", _current);
  } else if (isCurIPFail()) {
    Log::info("上一次连接的IP是 ：{} ,连接失败了", _current);
    getNotFailIP();
    Log::info("换一个IP试试：{} ", _current);
  } else {
    Log::info("上一次登陆成功了，不需要换IP");
  }
  return _current;
}

void HallIPList::setFail() {
  Log::warning("HallIPList ip={} , connect fail ", _current);
  if (_current.empty()) {
    Log::warning(" setFail   _curIP == NULL ");
    // The name never resolved in time, so no address is to blame.
    loadIPListFromXML();
    return getNotFailIP();
  }
  _currentFailed = true;
  for (HallIPPair& entry : _entries) entry.failed |= entry.address == _current;
}

bool HallIPList::isCurIPFail() const {
  return _currentFailed || std::ranges::any_of(_entries, [&](const HallIPPair& entry) {
           return entry.failed && entry.address == _current;
         });
}

void HallIPList::loadIPListFromXML() {
  const auto& builtIn = BuildSettings::get().hallAddresses;
  const int count = Settings::getInt(kCountKey);
  const size_t stored = count > 0 && count <= std::ssize(_entries) ? static_cast<size_t>(count) : 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (i < stored) {
      _entries[i].address = Settings::getText(addressKey(i), builtIn.front());
      Log::info("load ip from xml ip[{}] = {}", i, _entries[i].address);
    } else if (_entries[i].address.empty())
      _entries[i].address = builtIn[i];
  }
}

void HallIPList::getNotFailIP() {
  const auto next = std::ranges::find_if(
      _entries, [&](const HallIPPair& entry) { return !entry.failed && entry.address != _current; });
  if (next == _entries.end()) return;
  setCurIP(next->address);
}

}  // namespace landlord
