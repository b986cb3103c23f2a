#pragma once

#include <cstdint>

namespace voidlark {

/// The game's two clocks, in seconds: the scaled one, which stops while the game is paused, and the unscaled one.
class Time {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kFixedStepSeconds = 0.02f;

  /// Scaled length of this frame, or of the physics step while one runs.
  static float delta() { return clock_.delta; }
  static float unscaled_delta() { return clock_.unscaled_delta; }

  /// Scaled time since launch; within a physics step, that step's time.
  static float now() { return static_cast<float>(clock_.in_fixed_step ? clock_.fixed : clock_.scaled); }
  /// Real time since launch.
  static float unscaled_now() { return static_cast<float>(clock_.unscaled); }
  static int64_t frame() { return clock_.frame; }

  static float scale() { return clock_.scale; }
  static void SetScale(float scale) { clock_.scale = scale > 0 ? scale : 0; }

  static bool in_fixed_step() { return clock_.in_fixed_step; }
  /// Counts the physics steps.
  static int64_t fixed_step() { return clock_.step; }
  /// How far this frame lies between the last physics step and the next, 0..1.
  static float step_fraction() { return static_cast<float>((clock_.scaled - clock_.fixed) / kFixedStepSeconds); }

  /// The clocks at full precision, for deadlines that must hold after days of play.
  static double precise_now() { return clock_.scaled; }
  static double precise_unscaled_now() { return clock_.unscaled; }

 private:
  friend class World;

  struct Clock {
    double scaled, unscaled, fixed;
    float scale, delta, frame_delta, unscaled_delta;
    int64_t frame, step;
    bool in_fixed_step;
  };
  static inline Clock clock_{.scale = 1};
};

}  // namespace voidlark
