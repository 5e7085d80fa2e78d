#include "app/GameApp.h"

#include "app/Screens.h"
#include "core/BuildSettings.h"
#include "core/CommonFunction.h"
#include "core/Navigation.h"
#include "core/host/AnalyticsAgent.h"
#include "core/host/Host.h"
#include "core/host/HostAnswers.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/render/Texture.h"
#include "net/NetManager.h"

namespace landlord {
namespace {

constexpr float kFrameInterval = 1.0f / 60;
/// A surface whose height is above this share of its width gets bars instead of a narrower canvas.
constexpr float kSquarestFilled = 0.68f;

/// A surface without an area, as of a window not yet shown, counts as the design canvas.
Size surfaceSize(int width, int height) {
  return width > 0 && height > 0 ? Size{static_cast<float>(width), static_cast<float>(height)} : kDesignSize;
}

void chooseCanvas(Size frame) {
  Director& director = Director::get();
  director.setFrameSize(frame);
  if (frame.height / frame.width > kSquarestFilled) {
    director.setDesignResolution(kDesignSize, ResolutionPolicy::ShowAll);
    return;
  }
  Log::debug("GameApp frame size {} x {}", frame.width, frame.height);
  director.setDesignResolution({frame.width * kDesignSize.height / frame.height, kDesignSize.height},
                               ResolutionPolicy::NoBorder);
}

}  // namespace

GameApp* GameApp::getGameApp() {
  static GameApp app;
  return &app;
}

void GameApp::setHost(Host* host) {
  Host::install(host);
}

bool GameApp::setFolders(const std::string& assets, const std::string& data, std::string* problem) {
  if (!assets.empty()) Assets::setRoot(assets);
  return Settings::open(data, problem);
}

void GameApp::nativeInit(int width, int height) {
  if (!_launched) {
    launch(width, height);
    return;
  }
  // The old context is gone with its shaders and textures; scenes, canvas and everything else stay.
  Director::get().restoreContext();
}

void GameApp::launch(int width, int height) {
  _launched = true;
  const std::string channel = CommonFunction::getMarketID();
  Log::info("GameApp::launch channel = {}", channel);
  AnalyticsAgent::startWithAppkey(BuildSettings::get().analyticsKey, channel);

  chooseCanvas(surfaceSize(width, height));
  SpriteFrameCache::loadSheet("Image/hall/hall.plist");
  Director::get().setFrameInterval(kFrameInterval);
  registerScreens();
  Navigation::goTo(UI_Logo);
}

void GameApp::resize(int width, int height) {
  Director& director = Director::get();
  director.setFrameSize(surfaceSize(width, height));
  director.setDesignResolution(director.winSize(), ResolutionPolicy::ShowAll);
}

void GameApp::step() {
  HostAnswers::deliver();
  Director::get().step();
}

void GameApp::draw() {
  Director::get().draw();
}

bool GameApp::drawIfChanged() {
  return Director::get().drawIfChanged();
}

void GameApp::key(Key key) {
  Input::key(key);
}

void GameApp::touch(TouchPhase phase, float x, float y) {
  Input::touch(phase, Director::get().toWindow({x, y}));
}

void GameApp::insertText(std::string_view text) {
  Input::insertText(text);
}

void GameApp::deleteBackward() {
  Input::deleteBackward();
}

bool GameApp::wantsText() const {
  return Input::attachedField() != nullptr;
}

void GameApp::applicationDidEnterBackground() {
  AnalyticsAgent::applicationDidEnterBackground();
  Director::get().pause();
  Audio::pauseMusic();
  Audio::pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
  AnalyticsAgent::applicationWillEnterForeground();
  Director::get().resume();
  // Only the table resumes the sound; elsewhere it stays paused until a screen starts its music.
  Navigation::onSystemResume();
}

bool GameApp::hasEnded() const {
  return Director::get().hasEnded();
}

void GameApp::shutdown() {
  // The screens go first: as they exit they may still use the links, the settings and the host.
  Director::get().shutDown();
  NetManager::getNetManager()->closeEncTcpRoom();
  NetManager::getNetManager()->closeEncTcpPlaza();
  Settings::close();
  Host::install(nullptr);
}

}  // namespace landlord
