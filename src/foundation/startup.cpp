/*
 * Brings up the lasting services, holds the player until there is a connection, and picks the next
 * scene. SingletonManager copies each template whose type is not running yet, while levelSelector
 * and Loading end in Scenes::Load.
 */
#include "foundation/startup.h"

#include "foundation/balances.h"
#include "foundation/i_singleton.h"
#include "foundation/index_check.h"
#include "foundation/scene_names.h"
#include "online/connection/connection_monitor.h"
#include "platform/scene/scenes.h"

namespace voidlark {
namespace {

bool IsRunning(const ISingleton& service) {
  // Compares dynamic types, so two different services are not taken for each other although both
  // are an ISingleton.
  return std::ranges::any_of(FindAllOfType<ISingleton>(), [&](const Ref<ISingleton>& other) {
    const ISingleton& each = *other;
    return typeid(each) == typeid(service);
  });
}

}  // namespace

void levelSelector::Describe(Type<levelSelector>& type) { type.Field("cMonitor", &levelSelector::cMonitor).Required(); }

void levelSelector::Start() {
  // Start books itself again every 0.1 seconds until the monitor reports a connection.
  if (!cMonitor->isConnect) return Invoke(&levelSelector::Start, 0.1f);
  Scenes::Load(ProfileHasStarted() ? scenes::kMain : scenes::kTutorial);
}

void SingletonManager::Describe(Type<SingletonManager>& type) {
  type.Priority(-90);
  type.Field("templates", &SingletonManager::templates);
}

void SingletonManager::OnEnable() {
  for (const Ref<SceneObject>& original : templates) {
    const ISingleton& service = *original->GetComponent<ISingleton>();
    if (!IsRunning(service)) CreateInstance(service);
  }
}

void SingletonManager::CreateInstance(const ISingleton& original) {
  const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(original.gameObject()));
  copy->GetComponent<ISingleton>()->InitializeInstance();
  copy->SetName(original.gameObject().name());
}

void Loading::LoadStoredScene() {
  const int number = Prefs::GetInt("ScenesIDLoad");
  // The number is checked before it is used as an index; one that is turned down leads to the
  // startup scene.
  Scenes::Load(CheckIndex(scenes, number, "scenes") ? scenes[number] : scenes::kStartup);
}

}  // namespace voidlark
