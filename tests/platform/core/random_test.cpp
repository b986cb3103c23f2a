/*
 * Checks the bounds of random integers and that a seed fixes whatever is drawn after it.
 */
#include "platform/core/random.h"

#include <gmock/gmock.h>

#include <set>

namespace voidlark {
namespace {

TEST(RandomTest, IntegerRangesExcludeTheTop) {
  // Equal bounds give that number itself. Reversed bounds count downwards and still leave out the
  // second: 3 to 1 gives 3 and 2.
  const struct {
    int from, to;
    std::set<int> outcomes;
  } cases[] = {{0, 3, {0, 1, 2}}, {-2, 0, {-2, -1}}, {5, 5, {5}}, {3, 1, {3, 2}}};
  for (const auto& [from, to, outcomes] : cases) {
    std::set<int> seen;
    // With at most three outcomes, 200 draws practically never miss one.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(from, to));
    EXPECT_EQ(seen, outcomes) << from << ".." << to;
  }
}

TEST(RandomTest, ASeedRepeatsItsRun) {
  const auto run = [](uint64_t seed) {
    Random::Seed(seed);
    // Braces evaluate left to right, so the draws happen in a fixed order.
    std::vector<float> numbers{Random::Range(-1.f, 1.f), Random::InsideUnitCircle().x, 3, 4, 5};
    Random::Shuffle(numbers);
    return numbers;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace voidlark
