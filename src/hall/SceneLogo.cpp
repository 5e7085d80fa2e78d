/*
 * Puts the channel's logo up and queues the shared picture sheets in the constructor, then lets
 * the frame update poll the loader. Once loading is finished, a second logo picture covers the
 * first and a one-shot timer opens the menu screen. The remembered account is loaded before its
 * city is handed to the own player.
 */
#include "hall/SceneLogo.h"

#include "core/CommonFunction.h"
#include "core/store/UserXML.h"
#include "core/util/ResourceLoader.h"
#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "hall/HallScreen.h"
#include "net/NetTimer.h"

namespace landlord {
namespace {

constexpr float kShownSeconds = 2;
constexpr int kChannelsWithOwnLogo[] = {7015, 7028};
constexpr const char* kSharedSheets[] = {"Image/gamedesk/desk.plist",     "Image/hall/hall.plist",
                                         "Image/mainmenu/mainmenu.plist", "Image/show/show.plist",
                                         "Image/touming/touming.plist",   "Image/add/add.plist"};

// Channel 7015 gets "Image/loading/Movralogo_7015.png"; a channel that is not in the list gets the
// plain "Movralogo.png".
std::string channelLogo() {
  const int channel = CommonFunction::getChannel();
  for (const int known : kChannelsWithOwnLogo)
    if (channel == known) return "Image/loading/Movralogo_" + std::to_string(channel) + ".png";
  return "Image/loading/Movralogo.png";
}

}  // namespace

Ref<Scene> SceneLogo::scene() {
  return makeScreenScene<SceneLogo>(UI_Logo);
}

SceneLogo::SceneLogo() {
  setKeysEnabled(true);
  addChild(Sprite::createFromFile(channelLogo()))->setAnchor(kAnchorBottomLeft);

  NetTimer::getNetTimer();
  UserXML* accounts = UserXML::getUserXML();
  accounts->load();
  NetUser::getMyNetUser()->setCity(accounts->account.getCityStr());
  CommonFunction::getHallUserInfo();

  ResourceLoader* loader = ResourceLoader::getResourceLoader();
  loader->clear();
  for (const char* sheet : kSharedSheets) loader->add(sheet);
  loader->start();
  scheduleUpdate();
}

void SceneLogo::update(float /*seconds*/) {
  if (!ResourceLoader::getResourceLoader()->isLoadFinish()) return;
  addChild(Sprite::createFromFile("Image/loading/Movralogo_TV.png"))->setAnchor(kAnchorBottomLeft);
  // Without this, the next frame would find the loader finished again and add another picture. The
  // two seconds count from the end of loading, so a load of three seconds keeps this screen up for
  // about five.
  unscheduleUpdate();
  scheduleOnce("SetNextCscene", kShownSeconds, [] { Navigation::goTo(UI_Menu); });
}

void SceneLogo::keyBackClicked() {
  if (!CommonFunction::isValidAndroidSysVer()) Director::get().end();
}

}  // namespace landlord
