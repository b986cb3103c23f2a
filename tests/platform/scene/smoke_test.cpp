/*
 * Loads a scene of one object and finds it by name.
 */
#include "support/engine_test.h"
namespace voidlark {
TEST_F(EngineTest, LoadsAScene) {
  LoadScene("- {name: A}");
  EXPECT_TRUE(Find("A"));
}
}  // namespace voidlark
