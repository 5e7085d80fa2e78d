#include "core/Navigation.h"

#include <map>

#include "engine/Director.h"
#include "engine/Log.h"

namespace landlord::Navigation {
namespace {

struct Registry {
  std::map<UIStatus, SceneFactory> factories;
  std::function<void()> onSystemResume;
};

Registry& registry() {
  // Never destroyed: a table that lives until the process ends still withdraws its handler.
  static auto* instance = new Registry;
  return *instance;
}

}  // namespace

void registerScreen(UIStatus screen, SceneFactory factory) {
  registry().factories[screen] = std::move(factory);
}

Ref<Scene> scene(UIStatus screen) {
  if (const SceneFactory& build = registry().factories[screen]) return build();
  Log::error("Navigation::scene no screen of kind {} is registered", static_cast<int>(screen));
  Ref<Scene> empty = Scene::create();
  empty->setTag(screen);
  return empty;
}

SceneFactory factory(UIStatus screen) {
  return [screen] { return scene(screen); };
}

void goTo(UIStatus screen) {
  Director::get().replaceScene(scene(screen));
}

void setSystemResumeHandler(std::function<void()> handler) {
  registry().onSystemResume = std::move(handler);
}

void onSystemResume() {
  // A copy, since the handler may replace itself.
  if (const std::function<void()> handler = registry().onSystemResume) handler();
}

}  // namespace landlord::Navigation
