/*
 * Loads a picture at once when its file exists, or else requests it and loads it when the host's
 * answer arrives.
 */
#include "core/host/DownLoadSprite.h"

#include "core/CommonFunction.h"
#include "core/host/HostAnswers.h"
#include "engine/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {
constexpr int kPictureDepth = 2;
}

DownLoadSprite::DownLoadSprite() {
  addChild(Label::create("loading...", "Arial", CommonFunction::GetValueByDev(14)));
}

void DownLoadSprite::setSize(Size size) {
  setContentSize(size);
  setAnchor(kAnchorCentre);
}

void DownLoadSprite::setPicName(const std::string& name) {
  _name = name;
  if (DownLoadPicManager::isPlainName(name) && CommonFunction::isFileExistInSDCard(name)) {
    Log::debug("DownLoadSprite::setPicName {} exists in sdcard", name);
    loadImage();
  } else {
    // A name that isn't plain also lands here, and addListenerReq refuses it.
    DownLoadPicManager::getDownLoadPicManager()->addListenerReq(this, name);
  }
}

void DownLoadSprite::onDownLoadRet(const std::string& name, int code) {
  // The name may have been changed since the request, so an answer for an earlier picture is
  // ignored.
  if (name != _name || code != HostAnswers::kPictureDownloaded) return;
  Log::debug("DownLoadSprite::onDownLoadRet {}", name);
  loadImage();
}

void DownLoadSprite::loadImage() {
  const std::string file = CommonFunction::getSDCardDirectory() + _name;
  // On failure the current picture, or the label, stays in view.
  if (!TextureCache::load(file)) return;
  removeChild(_picture);
  _picture = addChild(Sprite::createFromFile(file), kPictureDepth);
}

}  // namespace landlord
