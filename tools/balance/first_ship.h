// The Lark, in which every level starts, and which is all that these runs upgrade.
#pragma once

namespace voidlark {
class shipData;
}

namespace voidlark::balance {

/// Its record, as the profile stands now.
const shipData& FirstShip();

/// Stores, without paying, every upgrade that is on sale to a pilot who has come to that level: the ship "at par".
void FitParShip(int level);

}  // namespace voidlark::balance
