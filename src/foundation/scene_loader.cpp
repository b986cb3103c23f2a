/*
 * Switches scenes through static functions that share the wanted scene's name, the newest load and
 * the menu controller. LoadScene stores the name and starts loadAsync on the shared timer; that
 * routine begins the load and copies its progress to the loading ring once a frame until it is
 * done. ReturnToMenu clears away the menu controller and the tagged objects first, then takes the
 * same path.
 */
#include "foundation/scene_loader.h"

#include "ads/ad_manager.h"
#include "foundation/game_state.h"
#include "foundation/loading_screen.h"
#include "foundation/persistence.h"
#include "foundation/scene_names.h"
#include "foundation/timer.h"
#include "platform/scene/scenes.h"

namespace voidlark {
namespace {

// The ad manager is recognised by its object's address, so its name does not matter; the null test
// covers the time before there is one.
bool GoesWithTheMenu(const SceneObject& object) {
  return object.HasTag(kDontDestroyTag) && object.name().find("soundFxEditor") == std::string::npos &&
         !(AdManager::Instance && &AdManager::Instance->object() == &object);
}

}  // namespace

void SceneLoader::LoadScene(std::string_view name) {
  asyncSceneName = name;
  Timer::Shared().StartRoutine(loadAsync());
}

Routine SceneLoader::loadAsync() {
  // The local copy keeps this routine on its own load even if a later LoadScene replaces `async`.
  const std::shared_ptr<SceneLoad> load = async = Scenes::LoadAsync(asyncSceneName);
  if (!load) {
    // Some callers put their loading screen up only after starting the loader.
    Timer::InvokeNextFrame(&RecoverFromFailedLoad);
    co_return;
  }
  while (!load->done()) {
    CircleSlider::time = load->progress();
    co_await NextFrame();
  }
}

void SceneLoader::RecoverFromFailedLoad() {
  if (menu_) menu_->OnLoadFailed();
  for (const Ref<LoadingScreen>& screen : FindAllOfType<LoadingScreen>()) screen->object().SetActive(false);
}

void SceneLoader::ReturnToMenu() {
  destroySetup();
  destroyDontDestroyObjects();
  LoadScene(scenes::kMain);
}

void SceneLoader::destroySetup() {
  if (menu_) menu_->DestroyMenu();
}

void SceneLoader::destroyDontDestroyObjects() {
  Log::Info("destroy 'dontDestroy' objects, gamestate: {}  {}", EnumName(CurrentGameState()), EnumName(PreGameState()));
  std::string report = "Destroyed objects:";
  for (const Ref<SceneObject>& object : AllObjects()) {
    if (!GoesWithTheMenu(*object)) continue;
    report += "\n-" + object->name();
    // At the end of this frame, not after a delay: a paused game would carry them into the new menu.
    Destroy(object);
  }
  Log::Info("{}", report);
}

void SceneLoader::BroadcastMessage(std::string_view method) {
  for (const Ref<SceneObject>& object : AllObjects()) {
    // A root hands the message down to its children, so calling them here too would reach them
    // twice.
    if (object && !object->parent()) object->BroadcastMessage(method);
  }
}

}  // namespace voidlark
