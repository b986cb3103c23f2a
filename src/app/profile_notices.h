#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// Tells the player, in any scene, what befell the saved game: it was damaged, cannot be saved, or lost its login. It
/// takes no taps and leaves by itself, as it may come in the middle of a fight.
class ProfileNotices : public Component {
 public:
  static void Describe(Type<ProfileNotices>& type);

  Ref<SceneObject> panel;
  Ref<Text> message;
  float seconds = 8;

 private:
  void Awake() override { KeepAcrossLoads(object()); }
  void Update() override;

  double shown_until_ = 0;
};

}  // namespace voidlark
