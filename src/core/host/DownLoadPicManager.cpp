#include "core/host/DownLoadPicManager.h"

#include <algorithm>

#include "core/host/HostCalls.h"
#include "engine/Log.h"

namespace landlord {

DownLoadPicManagerListener::~DownLoadPicManagerListener() {
  DownLoadPicManager::getDownLoadPicManager()->removeListener(this);
}

DownLoadPicManager* DownLoadPicManager::getDownLoadPicManager() {
  // Never destroyed: a listener in a scene that lives until the process ends still withdraws from it.
  static auto* manager = new DownLoadPicManager;
  return manager;
}

bool DownLoadPicManager::isPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

bool DownLoadPicManager::addListenerReq(DownLoadPicManagerListener* listener, const std::string& name) {
  if (!isPlainName(name)) {
    Log::warning("DownLoadPicManager::addListenerReq refused the name {}", name);
    return false;
  }
  if (!CommonFunction::downloadPic(name)) return false;
  _open.push_back({name, listener});
  return true;
}

void DownLoadPicManager::removeListener(const DownLoadPicManagerListener* listener) {
  // The requests stay, so that each of the host's answers still finds its own.
  for (auto* requests : {&_open, &_answered})
    for (DownLoadPicManagerReq& request : *requests)
      if (request.listener == listener) request.listener = nullptr;
}

void DownLoadPicManager::onRet(const std::string& name, int code) {
  const auto request = std::ranges::find(_open, name, &DownLoadPicManagerReq::name);
  if (request == _open.end()) {
    Log::info("DownLoadPicManager::onRet  返回的图片名不匹配  req.picname = {}, 返回的图片 ={} ",
              _open.empty() ? std::string() : _open.front().name, name);
    return;
  }
  Log::info("DownLoadPicManager::onRet picname = {}  retcode = {}", name, code);
  if (code != 0) _answered.push_back({name, request->listener, code});
  _open.erase(request);
}

void DownLoadPicManager::update() {
  // One at a time, since a listener may destroy another.
  while (!_answered.empty()) {
    const DownLoadPicManagerReq request = std::move(_answered.front());
    _answered.pop_front();
    Log::debug("DownLoadPicManager::update one pic has download succeed :{}", request.name);
    if (request.listener) request.listener->onDownLoadRet(request.name, request.code);
  }
}

}  // namespace landlord
