#include "economy/energy/energie_manager.h"
#include "foundation/balances.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using EnergyTest = EngineTest;

// A full tank takes no diamond and no top-up; below full, one diamond buys the whole refill, however far past full.
TEST_F(EnergyTest, ADiamondIsTakenOnlyBelowAFullTank) {
  LoadScene("[{name: Energy, energieManager: {refillScreen: ./Refill}, children: [{name: Refill, active: false}]}]");
  const auto tank = The<energieManager>("Energy");
  const struct {
    int energy, diamonds, energy_after, diamonds_after;
  } rows[] = {{20, 3, 20, 3}, {25, 3, 25, 3}, {19, 3, 39, 2}, {0, 1, 20, 0}, {5, 0, 5, 0}};
  for (const auto& row : rows) {
    tank->actualEnergie = row.energy;
    Balances::Set(keys::kDiamonds, row.diamonds);
    tank->UseDiamond(20);
    EXPECT_EQ(tank->actualEnergie, row.energy_after) << row.energy << " with " << row.diamonds;
    EXPECT_EQ(Balances::Diamonds(), row.diamonds_after) << row.energy << " with " << row.diamonds;
  }
}

}  // namespace
}  // namespace voidlark
