#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// One hazard that a scheduler may draw. Only one with an `ExtraNehezitesMove` is moved, placed or removed for it.
struct EventPrefab {
  static void Describe(Type<EventPrefab>& type);

  Ref<SceneObject> prefab;
  Vec2 startPosition{}, targetPosition{};
  float movingSpeed = 0;
  float lifeTime = 0;
  /// It stands still: at its start, or anywhere.
  bool fixPosition = false, randomFixPos = false;
};

/// Sends hazards from its list, one at a time. It belongs to a wave: hiding that stops it and removes
/// its hazard, and showing it starts over.
class ExtraNehezitesManager : public Component {
 public:
  static void Describe(Type<ExtraNehezitesManager>& type);

  std::vector<EventPrefab> dropItems;
  int maxItem = 10;
  /// A draw's chance in a hundred.
  int randomRate = 50;
  /// Seconds: to the first draw, between two draws, and of rest after a hazard's lifetime.
  float FirtsStartDelay = 0, generateItemTime = 1, cooldownTime = 0;
  /// Marks where a standing hazard will appear, `delay` seconds later.
  bool needWarningSign = false;
  Ref<SceneObject> forsignPrefab;
  float delay = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine Run();
  bool NumberRandomizator();
  void CreateItem(const EventPrefab& entry);
  void Forcast(Vec3 point) const;
  Routine Show(Ref<SceneObject> hazard);

  int previousNumber = -1;
  Ref<SceneObject> latest_;
};

}  // namespace voidlark
