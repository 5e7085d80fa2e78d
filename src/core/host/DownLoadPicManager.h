// Pictures that the host fetches into its SD-card folder. Game loop only.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace landlord {

/// A listener withdraws its requests when it dies.
class DownLoadPicManagerListener {
 public:
  virtual ~DownLoadPicManagerListener();
  virtual void onDownLoadRet(const std::string& /*name*/, int /*code*/) {}
};

class DownLoadPicManager {
 public:
  static DownLoadPicManager* getDownLoadPicManager();

  /// Whether the name stays inside the folder: not empty, and without "/" or "..".
  static bool isPlainName(std::string_view name);

  /// Asks the host for the picture. False when the name is not plain or the host cannot download.
  bool addListenerReq(DownLoadPicManagerListener* listener, const std::string& name);
  void removeListener(const DownLoadPicManagerListener* listener);

  /// The host's answer to the oldest open request for `name`; ignored when there is none.
  void onRet(const std::string& name, int code);
  /// Every frame: calls the listeners of the answered requests.
  void update();

 private:
  struct DownLoadPicManagerReq {
    std::string name;
    DownLoadPicManagerListener* listener = nullptr;
    int code = 0;
  };

  std::deque<DownLoadPicManagerReq> _open;
  std::deque<DownLoadPicManagerReq> _answered;
};

}  // namespace landlord
