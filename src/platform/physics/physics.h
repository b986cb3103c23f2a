#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/physics/contacts.h"
#include "platform/physics/footprint.h"
#include "platform/physics/shape.h"
#include "platform/scene/layers.h"

class b2DynamicTree;

namespace voidlark {

class CircleCollider;
class SceneObject;
class Registry;

void RegisterPhysics(Registry& registry);

/// Finds the overlaps among the enabled colliders, once a physics step. Of two layers that touch, the smaller is kept
/// in a tree and the larger is tested against it, so thousands of bullets cost no tree upkeep at all.
class Physics : public Singleton<Physics> {
 public:
  Physics();
  ~Physics();

  /// Reads which layers touch from tables/layers.
  void ReadLayerMatrix();
  void Step();

  /// An enabled collider, as of the last step.
  struct Entry {
    Collider* collider;
    /// The collider's object, and the collider again if it is a circle: read here, they spare a visit to its memory.
    const SceneObject* object;
    const CircleCollider* circle;
    uint64_t serial;
    int layer = 0;
    int proxy = -1;  ///< Its leaf in its layer's tree, if it has one.
    Shape shape;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  friend class Collider;

  static constexpr int kLayerCount = 32;
  /// For each layer, a set of layers.
  using LayerMatrix = std::array<uint32_t, kLayerCount>;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void DropProxy(Entry& entry);
  /// Brings every shape up to date, and gives the trees that each layer has to search.
  LayerMatrix PlaceShapes();
  void UpdateProxy(Entry& entry);
  void Search(Entry& entry, uint32_t layers);

  LayerMatrix touches_{};
  std::unique_ptr<b2DynamicTree[]> trees_;
  std::array<Footprint, kLayerCount> footprints_;
  /// For each layer that searches others, the footprints of all of them, as of this step.
  std::array<Footprint, kLayerCount> reaches_;
  std::vector<Entry> entries_;
  Contacts contacts_;
  uint64_t next_serial_ = 0;
};

}  // namespace voidlark
