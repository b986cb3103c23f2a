// Small helps that the developers' test scenes carry.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// The key 1 speeds the game up, 2 slows it down and 0 goes back to normal. It holds the time scale every frame.
class DebugGameplaySpeedUp : public Component {
 private:
  void Update() override;
  void OnDestroy() override { Time::SetScale(1); }

  bool normalSpeed = true, enabledSpeedUp = false, enabledSpeedDown = false;
};

/// Hides the menu's header, which follows the player into a test scene.
class TestSceneHeaderOff : public Component {
 private:
  void Start() override { SetActiveIfPresent(Find("Header"), false); }
};

/// Draws a cross as wide and as high as the main camera's view, and prints the screen's size.
class DebugScreenBoundaries : public Component {
 public:
  static void Describe(Type<DebugScreenBoundaries>& type);

  Ref<Text> text;
  /// The template of a bar, one unit long.
  Ref<SceneObject> a;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<SceneObject> upright_, level_;
};

/// Snaps its object to a grid.
class EditorGrid : public Component {
 public:
  static void Describe(Type<EditorGrid>& type) { type.Field("cell_size", &EditorGrid::cell_size); }

  float cell_size = 0.2f;

 private:
  void Update() override;
};

/// Keeps a list of enemy templates at hand in a test scene.
class DebugMode : public Component {
 public:
  static void Describe(Type<DebugMode>& type);

  int cur = 0;
  std::vector<Ref<SceneObject>> enemies;
};

}  // namespace voidlark
