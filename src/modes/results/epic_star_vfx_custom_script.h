// The stars of a result screen: three empty ones appear, then those that were won light up one by one.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// A row of stars that appear in turn.
struct StarRow {
  static void Describe(Type<StarRow>& type);

  enum class Step { Waited, Lit, Ended };

  std::vector<Ref<SceneObject>> StarFX;
  /// Stars to light, and stars lit so far.
  int starNumber = 0, currentStarNumber = 0;
  /// Seconds between two stars, and until the next one.
  float delay = 0, currentDelay = 0;
  bool isEnd = false;

  Step Advance(float seconds);
};
using BlackStar = StarRow;
using YellowStar = StarRow;

class EpicStarVfx_customScript : public Component {
 public:
  static void Describe(Type<EpicStarVfx_customScript>& type);

  static constexpr int kMaxStars = 3;
  /// The reveal created last.
  static inline Ref<EpicStarVfx_customScript> epicStarVfx_customScript;

  /// Set it to begin.
  bool start = false;
  int levelStarNumber = 0;
  /// Seconds between the two rows.
  float yellowStarStartDelay = 0.5f;
  BlackStar black;
  YellowStar yellow;
  bool enabledBlackStars = false, enabledYellowStars = false;

 private:
  void Awake() override { epicStarVfx_customScript = this; }
  void Update() override;

  void CheckStarNumber();
  void StartYellowStarAdding() { enabledYellowStars = true; }
};

}  // namespace voidlark
