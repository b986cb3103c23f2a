#include "platform/core/random.h"

#include <random>

namespace voidlark {
namespace {

// The standard fixes this generator's sequence but not that of its distributions, so those are done by hand.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

template <class Vector>
Vector InsideUnitBall() {
  Vector point;
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Random::Range(-1.f, 1.f);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int from, int to) {
  const int64_t span = int64_t{to} - from;
  if (span == 0) return from;
  const auto offset = static_cast<int64_t>(Generator()() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float Random::Range(float from, float to) {
  return std::clamp(from + (to - from) * Value(), std::min(from, to), std::max(from, to));
}

float Random::Value() {
  constexpr uint32_t kLargest = (1 << 24) - 1;  // as many bits as a float holds
  return static_cast<float>(Generator()() & kLargest) / kLargest;
}

Vec2 Random::InsideUnitCircle() { return InsideUnitBall<Vec2>(); }
Vec3 Random::InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

}  // namespace voidlark
