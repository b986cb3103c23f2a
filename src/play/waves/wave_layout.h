#pragma once

#include "platform/scene/component.h"
#include "play/waves/wave_plan.h"

namespace voidlark {

class SpawnChicken;

/// Makes a wave object out of a designed wave: when the scene or template loads, it adds the waypoints and spawners as
/// children and sets up the `ChickenControl` beside it. Copies of a template get the finished wave.
class WaveLayout : public Component {
 public:
  static void Describe(Type<WaveLayout>& type);

  /// A name from waves/library/, or a wave written in place.
  Value wave;
  WaveDifficulty difficulty = WaveDifficulty::normal;
  /// The level's factors on every squad.
  float health = 1;
  float speed = 1;

 private:
  void OnLoaded() override;

  void AddSpawners(const PlannedFile& file, std::vector<Ref<SpawnChicken>>& spawners);
  std::vector<Ref<SceneObject>> WaypointsOf(const PlannedPath& path);
  void AddHazard(const std::string& name, const Value& timing);
  Ref<SceneObject> AddCopy(const Value& template_id);
  void Configure(Component& component, const Value& fields);

  /// While it builds: paths share the waypoints that they have in common.
  std::vector<std::pair<PlannedPoint, Ref<SceneObject>>> waypoints_;
};

}  // namespace voidlark
