#include "playtest/lookout.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace voidlark::playtest {
namespace {

constexpr int kFramesPerGlance = 3;
constexpr size_t kGlancesOfDelay = 4;
static_assert(kFramesPerGlance * kGlancesOfDelay * Time::kFrameSeconds > Lookout::kReactionSeconds - 0.001f);

/// Motion is measured over this many glances, which evens out the beat between frames and physics steps.
constexpr size_t kGlancesOfBaseline = 2;
/// Pictures are larger than their colliders, so they show this much earlier.
constexpr float kPictureOverhang = 0.3f;
/// Anything faster has jumped, not flown.
constexpr float kFastestFlight = 30;
/// A sharper change of course, in units a second squared, is a corner and will not go on.
constexpr float kSharpestTurn = 14;
constexpr float kLongestTurnSeconds = 0.6f;

}  // namespace

Shape Sighting::ShapeIn(float seconds) const {
  Shape later = shape;
  for (int i = 0; i < shape.count; ++i) later.points[i] += corner_velocities[i] * seconds;
  later.radius += growth * seconds;
  return later;
}

Shape Sighting::SwervedShapeIn(float seconds) const {
  // The turn has been going on since it was seen.
  const float since_seen = seconds + Lookout::kReactionSeconds;
  const float turning = std::min(since_seen, kLongestTurnSeconds);
  Shape later = ShapeIn(seconds);
  for (int i = 0; i < shape.count; ++i) later.points[i] += swerve * turning * (since_seen - turning / 2);
  return later;
}

const Sighting* Lookout::Glance::Find(uint64_t id) const {
  const auto found = std::ranges::lower_bound(sightings, id, {}, &Sighting::id);
  return found != sightings.end() && found->id == id ? &*found : nullptr;
}

bool Lookout::Watch() {
  if (frames_++ % kFramesPerGlance != 0) return false;
  Glance glance = Look();
  MeasureMotion(glance);
  glances_.push_back(std::move(glance));
  if (glances_.size() <= kGlancesOfDelay) return false;

  const auto age = static_cast<float>(Time::precise_now() - glances_.front().time);
  report_ = std::move(glances_.front().sightings);
  glances_.pop_front();
  for (Sighting& sighting : report_) sighting.shape = sighting.ShapeIn(age);
  return true;
}

void Lookout::Forget() { *this = {}; }

Lookout::Glance Lookout::Look() {
  Glance glance{Time::precise_now(), {}};
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return glance;
  const Rect view{camera->view().min - kPictureOverhang, camera->view().max + kPictureOverhang};
  const std::array layers{Layer::Named("enemy"), Layer::Named("enemyBullet"), Layer::Named("warning"),
                          Layer::Named("pickup")};

  for (const Physics::Entry& entry : Physics::Get().entries()) {
    const auto layer = std::ranges::find(layers, entry.collider->object().layer());
    if (layer == layers.end()) continue;
    const Shape shape = entry.collider->shape();
    if (!shape.Bounds().Overlaps(view)) continue;
    glance.sightings.push_back(
        {.id = entry.serial, .kind = static_cast<Sighting::Kind>(layer - layers.begin()), .shape = shape});
  }
  std::ranges::sort(glance.sightings, {}, &Sighting::id);
  return glance;
}

void Lookout::MeasureMotion(Glance& glance) const {
  for (Sighting& now : glance.sightings) {
    for (size_t back = std::min(kGlancesOfBaseline, glances_.size()); back > 0 && !now.tracked; --back) {
      const Glance& earlier = glances_[glances_.size() - back];
      const Sighting* before = earlier.Find(now.id);
      const auto seconds = static_cast<float>(glance.time - earlier.time);
      if (!before || before->shape.count != now.shape.count || seconds <= 0) continue;

      const Vec2 velocity = (now.CenterIn(0) - before->CenterIn(0)) / seconds;
      if (glm::length(velocity) > kFastestFlight) continue;
      now.tracked = true;
      now.velocity = velocity;
      now.growth = std::max(0.f, (now.shape.radius - before->shape.radius) / seconds);
      if (before->tracked) now.swerve = MoveTowards(Vec2(0), (velocity - before->velocity) / seconds, kSharpestTurn);
      // The corners of a small thing only go round it; those of a long one go somewhere.
      const bool is_long = glm::length(now.shape.Bounds().size()) > 2;
      for (int i = 0; i < now.shape.count; ++i) {
        now.corner_velocities[i] = is_long ? (now.shape.points[i] - before->shape.points[i]) / seconds : velocity;
      }
    }
  }
}

}  // namespace voidlark::playtest
