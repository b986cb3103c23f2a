#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace voidlark {

class SceneLoad;

/// Changes scenes behind a loading screen (the template `screens/loading`); a base of `setup`. The usual calls:
///
///     loadingScreen->SetActive(true);
///     SceneLoader::LoadScene(scenes::kAdventureMap);
///
///     MenuMessage::Store(MenuMessage::kStartGarage);
///     SceneLoader::ReturnToMenu();
class SceneLoader {
 public:
  /// The scene that the next `loadAsync` loads.
  static inline std::string asyncSceneName;
  /// The load that began last.
  static inline std::shared_ptr<SceneLoad> async;

  /// Starts the loader. A scene that does not exist is logged, and the loading screens go away again.
  static void LoadScene(std::string_view name);
  /// The loader: it feeds the loading ring. The load goes on even if the routine dies.
  static Routine loadAsync();

  /// Removes the menu controller and the objects tagged "dontDestroy", and loads a fresh main menu.
  static void ReturnToMenu();
  /// Destroys the menu controller and its header, if they exist.
  static void destroySetup();
  /// Removes the objects tagged "dontDestroy", active or not, apart from the ad manager and the sound editor.
  static void destroyDontDestroyObjects();

  /// Calls the described method of that name on everything active in every root, the kept ones included.
  static void BroadcastMessage(std::string_view method);

 protected:
  virtual ~SceneLoader() = default;

  /// The menu controller, from the moment it wakes.
  static inline Ref<SceneLoader> menu_;
  virtual void DestroyMenu() = 0;
  /// The scene that was asked for will not come.
  virtual void OnLoadFailed() = 0;

 private:
  static void RecoverFromFailedLoad();
};

}  // namespace voidlark
