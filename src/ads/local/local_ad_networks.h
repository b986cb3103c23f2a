#pragma once

namespace voidlark {

/// Fills each place in `Services` that has no ad network with a local one, which shows gameplay tips for as long as
/// `AdSupply` is switched on.
void ProvideLocalAdNetworks();

}  // namespace voidlark
