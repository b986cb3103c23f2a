#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class Button;
class Image;
class Text;
class levelSelectorRot;

/// The parts of one level's button on a map. Apart from the button itself, a map's design may leave any of them out.
class LevelButton : public Component {
 public:
  static void Describe(Type<LevelButton>& type);

  Ref<Button> button;
  /// Runs while the level calls for attention.
  Ref<Animator> animator;
  Ref<Text> label;
  Ref<Image> background, face, starBadge;
  /// Shown until the level opens, and from then on.
  Ref<SceneObject> lockedMark, openMark;
  Ref<levelSelectorRot> marker;

  // The endless map's.
  Ref<SceneObject> currentMark, passedMark;
  Ref<Image> rewardIcon;
  Ref<Text> rewardAmount;

  void Open();
  /// Starts its animation from the beginning, or puts it to rest.
  void SetAnimated(bool animated);
};

}  // namespace voidlark
