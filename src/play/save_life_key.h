// Whether this level's one continue is used up.
#pragma once

#include "foundation/balances.h"

namespace voidlark {

inline bool ContinueUsed() { return Balances::Of(keys::kSaveLife) != 0; }

inline void SetContinueUsed(bool used) { Balances::Set(keys::kSaveLife, used); }

}  // namespace voidlark
