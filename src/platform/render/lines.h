// Bands drawn along a path. Their `image` is an upright picture, laid with its top at the start of the path; without
// one the band is plain, with soft edges. Widths are world units and ignore the object's scale.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace voidlark {

/// What lines, trails and bolts share.
class Ribbon : public Renderer {
 public:
  static void Describe(Type<Ribbon>& type);

  Picture image;
  float width = 0.1f;

 protected:
  struct Knot {
    Vec2 position;
    float width;
    Color color;
  };

  /// An empty list to fill for `DrawKnots`, shared by all ribbons to spare allocations.
  static std::vector<Knot>& NewKnots();
  void DrawKnots(Painter& painter, std::span<const Knot> knots) const;
  /// Grows a box to hold the band at a point.
  Rect Including(Rect box, Vec2 point) const;
};

/// A line through given points: beams, tethers and aiming guides.
class Line : public Ribbon {
 public:
  static void Describe(Type<Line>& type);

  std::vector<Vec2> points;
  /// Whether the points are the world's rather than the object's.
  bool world_space = false;
  std::optional<Color> end_color;

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override;
};

/// A tail that narrows and fades along the way its object came.
class Trail : public Ribbon {
 public:
  static void Describe(Type<Trail>& type);

  /// How many seconds of the way it covers.
  float time = 0.3f;

  /// Forgets the way so far, as after a jump.
  void Clear() { marks_.clear(); }

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void OnEnable() override;
  void LateUpdate() override;

  /// Oldest first.
  std::vector<Mark> marks_;
};

/// A crackling bolt from its own object to another. It shows nothing while that one is absent or inactive.
class LightningBolt : public Ribbon {
 public:
  static void Describe(Type<LightningBolt>& type);

  Ref<SceneObject> end;
  /// How far it strays, as a share of its length.
  float chaos = 0.15f;

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override;
};

}  // namespace voidlark
