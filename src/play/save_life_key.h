// Whether this level's one continue is used up.
#pragma once

#include "platform/storage/prefs.h"

namespace voidlark {

inline constexpr std::string_view kSaveLifeKey = "SaveLife";

inline bool ContinueUsed() { return Prefs::GetInt(kSaveLifeKey) != 0; }

inline void SetContinueUsed(bool used) {
  Prefs::SetInt(kSaveLifeKey, used);
  Prefs::Save();
}

}  // namespace voidlark
