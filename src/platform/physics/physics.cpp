/*
 * Keeps the list of enabled colliders and works out their overlaps in `Step`. Shapes are placed
 * first, which also settles which layer searches which; then the searched layers update their
 * trees and footprints. Each entry of a searching layer is checked against the coarse footprints,
 * and only if one is met against the trees and exact shapes. Pairs go to `contacts_`, whose
 * callbacks run at the very end.
 */
#include "platform/physics/physics.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/physics/collider.h"

namespace voidlark {
namespace {

b2AABB BoxOf(const Rect& bounds) { return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}}; }

/// A box that is no number would poison its whole tree.
bool IsFinite(const b2AABB& box) { return std::isfinite(box.GetPerimeter()); }

template <class Visit>
void ForEachLayer(uint32_t layers, Visit visit) {
  // Clears the lowest set bit each round: 0b1010 visits layer 1, then 3.
  for (; layers; layers &= layers - 1) visit(std::countr_zero(layers));
}

/// Lets a tree call a lambda.
template <class Visit>
struct Visitor {
  Visit visit;
  bool QueryCallback(int proxy) { return visit(proxy), true; }
};

}  // namespace

void RegisterPhysics(Registry& registry) {
  registry.Add<CircleCollider, BoxCollider, CapsuleCollider, PolygonCollider>();
}

Physics::Physics() : trees_(std::make_unique<b2DynamicTree[]>(kLayerCount)) {}
Physics::~Physics() = default;

void Physics::ReadLayerMatrix() {
  const Value table = Content::Get().Data("tables/layers");
  for (const auto& [name, partners] : table["contacts"].AsMap()) {
    const int layer = Layer::FromContent(Value::Scalar(name, partners.source())).index;
    ForEachLayer(LayerMask::FromContent(partners).bits, [&](int partner) {
      // Set both ways, so the table may name a pair under either layer. Bits are only added, so a
      // second reading would not take any away.
      touches_[layer] |= 1u << partner;
      touches_[partner] |= 1u << layer;
    });
  }
}

void Physics::Add(Collider& collider) {
  collider.slot_ = static_cast<int>(entries_.size());
  const auto* circle = typeid(collider) == typeid(CircleCollider) ? static_cast<CircleCollider*>(&collider) : nullptr;
  entries_.push_back({&collider, &collider.object(), circle, next_serial_++});
}

void Physics::Remove(Collider& collider) {
  Entry& entry = entries_[collider.slot_];
  DropProxy(entry);
  // The last entry fills the gap, so the list is not in order of age. If the collider is itself
  // the last, the next line gives it its own slot again, which is why the -1 comes later.
  entry = entries_.back();
  entry.collider->slot_ = collider.slot_;
  entries_.pop_back();
  collider.slot_ = -1;
  // Comes last, because exit callbacks may enable or disable other colliders and need `entries_`
  // and its slots in order.
  contacts_.Break(collider);
}

void Physics::DropProxy(Entry& entry) {
  if (entry.proxy >= 0) trees_[entry.layer].DestroyProxy(std::exchange(entry.proxy, -1));
}

void Physics::Step() {
  const LayerMatrix searches = PlaceShapes();
  uint32_t searched = 0;
  for (const uint32_t layers : searches) searched |= layers;
  ForEachLayer(searched, [&](int layer) { footprints_[layer].Clear(); });

  for (Entry& entry : entries_) {
    // A layer that nobody searches in this step keeps its old leaves, which no search reads. They
    // are moved here once it is searched again.
    if (searched >> entry.layer & 1) UpdateProxy(entry);
  }
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!searches[layer]) continue;
    reaches_[layer].Clear();
    ForEachLayer(searches[layer], [&](int other) { reaches_[layer].Add(footprints_[other]); });
  }
  for (Entry& entry : entries_) {
    const uint32_t layers = searches[entry.layer];
    if (!layers) continue;
    // Most shots are in empty space, and learn so from one look at everything that they might meet.
    const Footprint::Cells cells(entry.shape.Bounds());
    if (!reaches_[entry.layer].Meets(cells)) continue;
    uint32_t near = 0;
    ForEachLayer(layers, [&](int layer) { near |= uint32_t{footprints_[layer].Meets(cells)} << layer; });
    if (near) Search(entry, near);
  }
  // Callbacks may add or remove colliders, so they have to wait until no loop over `entries_` is
  // running.
  contacts_.Dispatch();
}

Physics::LayerMatrix Physics::PlaceShapes() {
  std::array<int, kLayerCount> counts{};
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Pooled objects lie all over the heap: ask for the memory of those that come next.
    if (i + 8 < entries_.size()) {
      __builtin_prefetch(&entries_[i + 8].collider->offset);
      __builtin_prefetch(&entries_[i + 8].object->local_pose());
      if (!entries_[i + 8].circle) __builtin_prefetch(entries_[i + 8].collider);
    }
    Entry& entry = entries_[i];
    const SceneObject& object = *entry.object;
    if (object.layer().index != entry.layer) {
      // The leaf is in the old layer's tree, so it must go before `layer` changes.
      DropProxy(entry);
      entry.layer = object.layer().index;
    }
    if (entry.circle) {
      entry.circle->PlaceCircle(object.pose(), entry.shape);
    } else {
      entry.collider->Place(object.pose(), entry.shape);
    }
    entry.collider->first_contact_ = -1;
    ++counts[entry.layer];
  }

  LayerMatrix searches{};
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // Of two layers that touch, just one searches the other, so a pair is not found from both
    // sides. With 3 colliders on layer 5 and 2000 on layer 9, (3, 5) is less than (2000, 9), and 9
    // searches 5. At equal counts the lower index is searched. A layer that touches itself
    // searches itself.
    ForEachLayer(touches_[layer], [&](int other) {
      if (counts[other] > 0 && std::pair(counts[other], other) <= std::pair(counts[layer], layer))
        searches[layer] |= 1u << other;
    });
  }
  return searches;
}

void Physics::UpdateProxy(Entry& entry) {
  const Rect bounds = entry.shape.Bounds();
  const b2AABB box = BoxOf(bounds);
  // With neither a leaf nor a mark in the footprint, it is not found by others until its box is
  // finite again.
  if (!IsFinite(box)) return DropProxy(entry);
  footprints_[entry.layer].Mark(Footprint::Cells(bounds));
  if (entry.proxy < 0) {
    entry.proxy = trees_[entry.layer].CreateProxy(box, entry.collider);
  } else {
    trees_[entry.layer].MoveProxy(entry.proxy, box, {0, 0});
  }
}

void Physics::Search(Entry& entry, uint32_t layers) {
  const b2AABB box = BoxOf(entry.shape.Bounds());
  if (!IsFinite(box)) return;
  ForEachLayer(layers, [&](int layer) {
    const b2DynamicTree& tree = trees_[layer];
    const auto test = [&](int proxy) {
      // Goes through the collider's slot, as `Remove` may move an entry while its leaf stays the
      // same.
      Entry& other = entries_[static_cast<Collider*>(tree.GetUserData(proxy))->slot_];
      // Within one layer each pair comes up twice.
      if (layer == entry.layer && other.serial <= entry.serial) return;
      if (!entry.shape.Overlaps(other.shape) || entry.object == other.object) return;
      contacts_.Found({entry.collider, entry.serial}, {other.collider, other.serial});
    };
    Visitor<decltype(test)> visitor{test};
    tree.Query(&visitor, box);
  });
}

}  // namespace voidlark
