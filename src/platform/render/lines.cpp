/*
 * Turns paths into bands of coloured triangles. Each kind of ribbon fills a list of knots in its
 * `Draw`, from given points, from remembered positions or from a jagged route to another object,
 * and `DrawKnots` lays strips between neighbouring knots. The list is shared, so a ribbon has to
 * fill and draw it before another one asks for it.
 */
#include "platform/render/lines.h"

#include "platform/render/scatter.h"

namespace voidlark {
namespace {

/// A line along a band: where it lies across the band, 0..1, and how opaque it is there.
struct Rail {
  float across, alpha;
};
constexpr Rail kPicturedRails[] = {{0, 1}, {1, 1}};
// Three strips side by side: alpha rises over the first 30% of the width, stays full to 70% and
// falls to nothing at the far edge.
constexpr Rail kPlainRails[] = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}};

constexpr float kShortestTrailStep = 0.02f;
// Has to be a power of two, or halving the step would not reach every knot between the ends.
constexpr int kBoltSegments = 16;
constexpr float kBoltShapesPerSecond = 20;

}  // namespace

void Ribbon::Describe(Type<Ribbon>& type) {
  type.Extends<Renderer>();
  type.Field("image", &Ribbon::image);
  type.Field("width", &Ribbon::width);
}

std::vector<Ribbon::Knot>& Ribbon::NewKnots() {
  static std::vector<Knot> knots;
  knots.clear();
  return knots;
}

Rect Ribbon::Including(Rect box, Vec2 point) const {
  return {glm::min(box.min, point - width), glm::max(box.max, point + width)};
}

// Fewer than two knots give no direction and would make `last` zero, by which the picture
// coordinate is divided.
void Ribbon::DrawKnots(Painter& painter, std::span<const Knot> knots) const {
  if (knots.size() < 2) return;
  const size_t last = knots.size() - 1;
  const auto corner = [&](size_t index, Rail rail) {
    const Knot& knot = knots[index];
    // The direction at a knot runs from its neighbour before to its neighbour after, so that
    // adjoining strips share their corners. An end knot stands in for its own missing neighbour.
    const Vec2 along = Normalized(knots[std::min(index + 1, last)].position - knots[index ? index - 1 : 0].position);
    return Vertex{knot.position + Vec2(-along.y, along.x) * (knot.width * (rail.across - 0.5f)),
                  {rail.across, 1 - static_cast<float>(index) / static_cast<float>(last)},
                  knot.color.WithAlpha(knot.color.a * rail.alpha)};
  };

  const auto rails = image ? std::span<const Rail>(kPicturedRails) : std::span<const Rail>(kPlainRails);
  for (size_t i = 0; i < last; ++i) {
    for (size_t r = 0; r + 1 < rails.size(); ++r) {
      const Vertex a = corner(i, rails[r]), b = corner(i, rails[r + 1]);
      const Vertex c = corner(i + 1, rails[r + 1]), d = corner(i + 1, rails[r]);
      painter.DrawTriangles(image, std::array{a, b, c, a, c, d});
    }
  }
}

void Line::Describe(Type<Line>& type) {
  type.Extends<Ribbon>();
  type.Field("points", &Line::points);
  type.Field("world_space", &Line::world_space);
  type.Field("end_color", &Line::end_color);
}

void Line::Draw(Painter& painter, const Pose& pose) const {
  std::vector<Knot>& knots = NewKnots();
  for (const Vec2& point : points) {
    // The knots pushed so far are the index of this point: three points get a progress of 0, 0.5
    // and 1.
    const float progress = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(knots.size()));
    knots.push_back({world_space ? point : pose.Apply(point), width, Lerp(color, end_color.value_or(color), progress)});
  }
  DrawKnots(painter, knots);
}

Rect Line::BoundsAt(const Pose& pose) const {
  Rect box{pose.position, pose.position};
  for (const Vec2& point : points) box = Including(box, world_space ? point : pose.Apply(point));
  return box;
}

void Trail::Describe(Type<Trail>& type) {
  type.Extends<Ribbon>();
  type.Field("time", &Trail::time);
  type.Method("Clear", &Trail::Clear);
}

// Starts without marks, or the band would stretch from where the object was when it was last
// disabled.
void Trail::OnEnable() {
  Ribbon::OnEnable();
  Clear();
  marks_.reserve(std::max(0, CeilToInt(time / Time::kFrameSeconds)) + 2);
}

// Expired marks go first. An object at rest adds no marks until its last one has expired, and then
// a single one, which is too few to draw.
void Trail::LateUpdate() {
  const double now = Time::precise_now();
  std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time >= time; });
  const Vec2 here = object().DrawnPose().position;
  if (marks_.empty() || glm::distance(here, marks_.back().position) >= kShortestTrailStep) {
    marks_.push_back({here, now});
  }
}

void Trail::Draw(Painter& painter, const Pose&) const {
  std::vector<Knot>& knots = NewKnots();
  // Newest first, so that the top of the picture lies at the object's end of the trail.
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
    // With a `time` of 0.3, a mark 0.15 seconds old has half the width and half the alpha.
    const float left = 1 - InverseLerp(0, time, static_cast<float>(Time::precise_now() - mark->time));
    knots.push_back({mark->position, width * left, color.WithAlpha(color.a * left)});
  }
  DrawKnots(painter, knots);
}

Rect Trail::BoundsAt(const Pose& pose) const {
  Rect box{pose.position, pose.position};
  for (const Mark& mark : marks_) box = Including(box, mark.position);
  return box;
}

void LightningBolt::Describe(Type<LightningBolt>& type) {
  type.Extends<Ribbon>();
  type.Field("end", &LightningBolt::end);
  type.Field("chaos", &LightningBolt::chaos);
}

// The random numbers are seeded with the serial number and the count of twentieths of a second.
// Drawing again within the same 0.05 seconds therefore repeats the shape, while another bolt gets
// its own.
void LightningBolt::Draw(Painter& painter, const Pose& pose) const {
  if (!end || !end->active_in_hierarchy()) return;
  std::vector<Knot>& knots = NewKnots();
  knots.assign(kBoltSegments + 1, {pose.position, width, color});
  knots.back().position = end->DrawnPose().position;

  // Each pass pushes the middle of every stretch aside.
  Scatter scatter((serial() << 32) + static_cast<uint64_t>(Time::precise_now() * kBoltShapesPerSecond));
  // The first pass moves knot 8 between knots 0 and 16, the next one knots 4 and 12, and so on
  // down to the odd ones. Each pass relies on the knots placed by the one before.
  for (int step = kBoltSegments / 2; step > 0; step /= 2) {
    for (int i = step; i < kBoltSegments; i += 2 * step) {
      const Vec2 from = knots[i - step].position, span = knots[i + step].position - from;
      // A share of the stretch, not of the bolt: a chaos of 0.15 allows 0.15 of the length at
      // first, then 0.24 of about half the length.
      const float stray = step == kBoltSegments / 2 ? chaos : 1.6f * chaos;
      knots[i].position = from + span / 2.f + Vec2(-span.y, span.x) * scatter.In({-stray, stray});
    }
  }
  DrawKnots(painter, knots);

  // A core a third as wide goes over the first band, in the default colour but with the bolt's
  // alpha.
  for (Knot& knot : knots) knot = {knot.position, width / 3, Color().WithAlpha(color.a)};
  DrawKnots(painter, knots);
}

Rect LightningBolt::BoundsAt(const Pose& pose) const {
  const Rect start{pose.position, pose.position};
  return end ? Including(start, end->position()) : start;
}

}  // namespace voidlark
