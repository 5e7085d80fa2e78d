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

  if (current_.empty() && !resolved.empty()) {
    current_ = resolved.front();
  } else if (current_.empty()) {
    getNotFailIP();
  } else if (isCurIPFail()) {
    Log::info("HallIPList 上一次连接的IP是 ：{} ,连接失败了", current_);
    getNotFailIP();
  }
  return current_;
}

void HallIPList::setFail() {
  Log::warning("HallIPList ip={} , connect fail", current_);
  if (current_.empty()) {
    // The name never resolved in time, so no address is to blame.
    loadIPListFromXML();
    return getNotFailIP();
  }
  currentFailed_ = true;
  for (HallIPPair& entry : entries_) entry.failed |= entry.address == current_;
}

bool HallIPList::isCurIPFail() const {
  return currentFailed_ || std::ranges::any_of(entries_, [&](const HallIPPair& entry) {
           return entry.failed && entry.address == current_;
         });
}

void HallIPList::loadIPListFromXML() {
  const auto& builtIn = BuildSettings::get().hallAddresses;
  const int count = Settings::getInt(kCountKey);
  const size_t stored = count > 0 && count <= std::ssize(entries_) ? static_cast<size_t>(count) : 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i < stored)
      entries_[i].address = Settings::getText(addressKey(i), builtIn.front());
    else if (entries_[i].address.empty())
      entries_[i].address = builtIn[i];
  }
}

void HallIPList::getNotFailIP() {
  const auto next = std::ranges::find_if(
      entries_, [&](const HallIPPair& entry) { return !entry.failed && entry.address != current_; });
  if (next == entries_.end()) return;
  current_ = next->address;
  currentFailed_ = false;
}

}  // namespace landlord
