// The hall's addresses and the fail-over between them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace landlord {

class HallIPList {
 public:
  /// The address for the next connect, given what the hall's name has just resolved to (possibly nothing).
  /// That answer is stored, and stands in front of the built-in addresses from now on.
  const std::string& choose(const std::vector<std::string>& resolved);

  /// The login through the current address timed out.
  void setFail();
  /// After `choose`, true only when no address is left that has not failed.
  bool isCurIPFail() const;
  const std::string& getCurIP() const { return _current; }
  void setCurIP(const std::string& address) {
    _current = address;
    _currentFailed = false;
  }

 private:
  /// The mark belongs to the entry: it stays when a resolution puts another address there.
  struct HallIPPair {
    std::string address;
    bool failed = false;
  };

  void loadIPListFromXML();
  void getNotFailIP();

  std::array<HallIPPair, 8> _entries;
  std::string _current;
  bool _currentFailed = false;
};

}  // namespace landlord
