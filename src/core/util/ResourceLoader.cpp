/*
 * Works through a queue: `add` appends names, `start` switches the updates on, and each `update`
 * loads one file at `_next` until none is left. `_next` survives a finished run, so files added
 * later go on from there; only `clear` rewinds it.
 */
#include "core/util/ResourceLoader.h"

#include <algorithm>

#include "core/util/UseTimeLog.h"
#include "engine/render/Texture.h"

namespace landlord {
namespace {

bool isSheet(const std::string& name) {
  return name.ends_with(".plist");
}

bool isAlreadyloadedImage(const std::string& name) {
  return !isSheet(name) && TextureCache::contains(name);
}

void loadImage(const std::string& name) {
  const std::string stopwatch = "loading res : " + name;
  UseTimeLog::start(stopwatch);
  if (isSheet(name))
    SpriteFrameCache::loadSheet(name);
  else
    TextureCache::load(name);
  UseTimeLog::end(stopwatch);
}

}  // namespace

ResourceLoader* ResourceLoader::getResourceLoader() {
  static const Ref<ResourceLoader> loader = make<ResourceLoader>();
  return loader.get();
}

void ResourceLoader::clear() {
  _files.clear();
  _next = 0;
}

void ResourceLoader::add(std::string name) {
  _files.push_back(std::move(name));
}

void ResourceLoader::start() {
  // During a run this returns at once, yet files added meanwhile are still loaded, as `update`
  // compares with the current size. An empty list also counts as all cached.
  if (!_finished || std::ranges::all_of(_files, isAlreadyloadedImage)) return;
  _finished = false;
  if (!isRunning()) enter();
  scheduleUpdate();
}

void ResourceLoader::update(float /*seconds*/) {
  if (_next < _files.size()) {
    loadImage(_files[_next++]);
  } else {
    _finished = true;
    unscheduleUpdate();
  }
}

}  // namespace landlord
