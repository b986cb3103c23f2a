/*
 * Answers what a shape, a moving circle or a ray touches right now. `Near` picks candidates by
 * layer and bounds, and the callers then test the exact shapes. Both place the colliders afresh
 * from their poses, so moves since the last physics step count. It looks at every enabled
 * collider, so the cost grows with their number.
 */
#include "platform/physics/queries.h"

#include <algorithm>

#include "platform/physics/physics.h"

namespace voidlark {
namespace {

/// The colliders of those layers whose bounds meet an area, oldest first. The trees would not do: they only know where
/// things were at the last step.
std::vector<Collider*> Near(const Rect& area, LayerMask layers) {
  std::vector<const Physics::Entry*> entries;
  for (const Physics::Entry& entry : Physics::Get().entries()) {
    if (layers.Contains(entry.collider->object().layer()) && entry.collider->bounds().Overlaps(area))
      entries.push_back(&entry);
  }
  // Removing a collider moves the last entry into its place, so `entries()` itself is not in order
  // of age.
  std::ranges::sort(entries, {}, &Physics::Entry::serial);
  std::vector<Collider*> colliders;
  colliders.reserve(entries.size());
  for (const Physics::Entry* entry : entries) colliders.push_back(entry->collider);
  return colliders;
}

}  // namespace

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Near(shape.Bounds(), layers)) {
    if (collider->shape().Overlaps(shape)) found.emplace_back(collider);
  }
  return found;
}

std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
  constexpr float kFarthest = 1e4f;  // keeps an endless cast's bounds finite
  direction = Normalized(direction);
  distance = std::min(distance, kFarthest);
  // Two points with a radius: the capsule that the circle sweeps over. Its bounds only pick the
  // candidates; `Sweep` decides.
  const Shape path{2, radius, {origin, origin + direction * distance}};

  std::vector<CastHit> hits;
  for (Collider* collider : Near(path.Bounds(), layers)) {
    const Shape shape = collider->shape();
    if (const std::optional<float> travelled = shape.Sweep(origin, radius, direction, distance)) {
      hits.push_back({collider, *travelled, shape.ClosestPoint(origin + direction * *travelled)});
    }
  }
  // Stable, so colliders at the same distance stay oldest first, and `Raycast` gets the oldest of
  // the nearest.
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const std::vector<CastHit> hits = CircleCastAll(origin, 0, direction, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace voidlark
