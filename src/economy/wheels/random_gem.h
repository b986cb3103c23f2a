#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Flicks through the gems for a second, then grants the one that it stops on.
class randomGem : public Component {
 public:
  static void Describe(Type<randomGem>& type);

  /// This copy only decorates.
  bool isPlaceholder = false;
  /// The first is shown at rest and the last never; any other stands for the gem of its index.
  std::vector<Ref<SceneObject>> gems;
  Ref<SceneObject> light;
  std::string analyticsEvent;

  void StartRandomAnim();

 private:
  void OnEnable() override;
  void OnDestroy() override;

  void showGem();
  void showFinale();
  void ShowOnly(int picture);
  void Grant() const;
  void SetExitShown(bool shown);

  /// The picture on show.
  int rnd = 0;
  bool owed_ = false;
};

}  // namespace voidlark
