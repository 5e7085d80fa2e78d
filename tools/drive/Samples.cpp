/*
 * Keeps the named openers that `Driver::open` looks up, and gives them helpers for putting a scene
 * on screen. Static `Add` objects register the openers before main begins. `run` is the base of
 * `stage`, and both return a scene that is already running, ready for a dialog.
 */
#include "tools/drive/Samples.h"

#include "core/NetUser.h"
#include "engine/render/Texture.h"
#include "ui/Backdrop.h"

namespace landlord::Samples {
namespace {

// Built on first use, so an `Add` can register whichever file's static objects are set up first.
std::map<std::string, Opener>& openers() {
  static std::map<std::string, Opener> byName;
  return byName;
}

}  // namespace

Add::Add(const std::string& name, Opener opener) {
  // `emplace` keeps the entry that is there, so a second sample of the same name is silently
  // dropped.
  openers().emplace(name, std::move(opener));
}

const std::map<std::string, Opener>& all() {
  return openers();
}

void loadCommonSheets() {
  for (const char* sheet :
       {"gamedesk/desk", "hall/hall", "mainmenu/mainmenu", "show/show", "touming/touming", "add/add"})
    SpriteFrameCache::loadSheet(std::string("Image/") + sheet + ".plist");
}

Scene& run(Ref<Scene> scene) {
  Director::get().replaceScene(std::move(scene));
  // Without this step the next line could still return the old scene.
  Director::get().step(0);
  return *Director::get().runningScene();
}

Scene& stage(const std::string& background) {
  Scene& scene = run(Scene::create());
  // Order -1 keeps the picture behind anything added at 0 or above.
  scene.addChild(makeBackdrop(background), -1);
  return scene;
}

void fillPlayer() {
  NetUser& me = *NetUser::getMyNetUser();
  me.setNickName("玩家1024");
  me.dbid = 100024;
  me.headId = 1047;
  me.beans = 36800;
  me.rubies = 1200;
  me.wins = 128;
  me.losses = 96;
  me.allRank = 52;
  me.areaRank = 7;
  me.setProvince("浙江");
  me.setCity("杭州");
}

}  // namespace landlord::Samples
