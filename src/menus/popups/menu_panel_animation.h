#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Graphic;

/// Drops a popup in from above the screen while its shade darkens, on unscaled time.
class MenuPanelAnimation : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;
  static constexpr float PositionOffset = 1200;

  static void Describe(Type<MenuPanelAnimation>& type);

  /// The panel rests at the origin instead of its authored place.
  bool startPosOffset = false;
  Ref<SceneObject> target;
  Ref<Graphic> shade;

  void Open();
  /// At once, without an animation.
  void Close();
  void Initialize();

  static void LerpAlpha(Graphic& graphic, float a, float b, float t);
  static void SetAlpha(Graphic& graphic, float alpha);

 private:
  void Interrupt();
  Routine SlideIn();
  void Show(float progress);

  bool initialized = false;
  Vec2 defaultPosition{};
  Vec2 inPosition{};
  float defaultAlpha = 1;
};

/// Opens the popup that carries a `Panel` somewhere below `parent`, if there is one.
template <class Panel>
void OpenPopupWith(Ref<SceneObject> parent) {
  const Ref<Component> panel = parent ? parent->GetComponentInChildren<Panel>(Include::Inactive) : nullptr;
  if (panel) panel->GetComponent<MenuPanelAnimation>()->Open();
}

}  // namespace voidlark
