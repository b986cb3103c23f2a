// The game's first moments: the lasting services come up, and the player is sent to the tutorial or the menu.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class ConnectionMonitor;
class ISingleton;

/// Waits in the first scene for a connection, then opens the tutorial for a new player and the menu for any other.
class levelSelector : public Component {
 public:
  static void Describe(Type<levelSelector>& type);

  Ref<ConnectionMonitor> cMonitor;

 private:
  void Start() override;
};

/// Creates each lasting service that does not exist yet.
class SingletonManager : public Component {
 public:
  static void Describe(Type<SingletonManager>& type);

  /// Templates with an `ISingleton`, in the order in which they need each other.
  std::vector<Ref<SceneObject>> templates;

  static void CreateInstance(const ISingleton& original);

 private:
  void OnEnable() override;
};

/// A scene that only stands between two others: after a second it loads the one whose number is stored.
class Loading : public Component {
 public:
  static void Describe(Type<Loading>& type) { type.Field("scenes", &Loading::scenes); }

  /// By number.
  std::vector<std::string> scenes;

 private:
  void Start() override { Invoke(&Loading::LoadStoredScene, 1); }
  void LoadStoredScene();
};

}  // namespace voidlark
