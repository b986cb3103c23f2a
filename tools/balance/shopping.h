// What a career does with its coins: it upgrades the first ship, and buys the diamonds and gems that this takes.
#pragma once

namespace voidlark::balance {

class Pilot;

/// From the map and back to it, by taps. Buys the cheapest upgrade on sale for as long as the coins last.
void BuyUpgrades(Pilot& pilot);

/// An upgrade is on sale that the coins do not reach.
bool SavingUp();

}  // namespace voidlark::balance
