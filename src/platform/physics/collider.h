// The outlines by which objects touch. All are triggers: nothing is pushed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace voidlark {

/// While enabled, touches the colliders on the layers that content/tables/layers.yaml pairs with its object's. The
/// components of both objects then get `OnTriggerEnter`, `OnTriggerStay` and `OnTriggerExit`. Sizes are in the object's
/// own units, follow its pose and may be changed at any time.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type) { type.Field("offset", &Collider::offset); }

  Vec2 offset;

  /// Where it is now, in the world.
  Shape shape() const {
    Shape shape;
    Place(object().pose(), shape);
    return shape;
  }
  Rect bounds() const { return shape().Bounds(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Contacts;
  friend class Physics;

  virtual void Place(const Pose& pose, Shape& shape) const = 0;

  /// Its place among the enabled colliders.
  int slot_ = -1;
  /// The head of the chain through this step's contacts that it is a side of. Each step links it anew.
  int first_contact_ = -1;
};

/// Under an uneven scale it stays round, at the larger of the two.
class CircleCollider final : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  float radius = 0.5f;

 private:
  friend class Physics;

  void Place(const Pose& pose, Shape& shape) const override { PlaceCircle(pose, shape); }
  /// Without the virtual call, for the thousands of shots that are circles.
  void PlaceCircle(const Pose& pose, Shape& shape) const {
    shape.count = 1;
    shape.points[0] = pose.Apply(offset);
    shape.radius = radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
  }
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec2 size{1, 1};

 private:
  void Place(const Pose& pose, Shape& shape) const override;
};

/// A box whose two short sides are half circles.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  Vec2 size{0.5f, 1};

 private:
  void Place(const Pose& pose, Shape& shape) const override;
};

/// A convex outline of three to eight points. A hollow shape takes several colliders.
class PolygonCollider final : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  struct Outline {
    std::vector<Vec2> points;
    static Outline FromContent(const Value& value, const Reader& reader);
  };
  Outline outline;

 private:
  void Place(const Pose& pose, Shape& shape) const override;
};

}  // namespace voidlark
