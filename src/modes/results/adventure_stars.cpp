#include "modes/results/adventure_stars.h"

#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

/// The index of the level whose star the map has yet to add.
constexpr std::string_view kPendingStarKey = "AdventurePendingStar";
constexpr int kNoLevel = -1;
constexpr int kMaxStars = 3;

void WriteSavedStarsBack() {
  const int level = Prefs::GetInt(keys::kSavedStage, kNoLevel);
  if (level < 0) return;
  Prefs::SetInt(keys::LevelStars(level), Prefs::GetInt(keys::kSavedStars));
  Prefs::Save();
}

void ForgetSavedStars() {
  Prefs::SetInt(keys::kSavedStage, kNoLevel);
  Prefs::SetInt(keys::kSavedStars, kNoLevel);
  Prefs::Save();
}

}  // namespace

void StorePendingStar(int level_index) {
  Prefs::SetInt(kPendingStarKey, level_index);
  // The note holds the stars from before this win: written back later, it would erase the new one.
  ForgetSavedStars();
}

bool ApplyPendingStar() {
  const int level = Prefs::GetInt(kPendingStarKey, kNoLevel);
  if (level < 0) return false;
  const int stars = Prefs::GetInt(keys::LevelStars(level));
  if (stars < kMaxStars) Prefs::SetInt(keys::LevelStars(level), stars + 1);
  Prefs::DeleteKey(kPendingStarKey);
  Prefs::Save();
  return stars < kMaxStars;
}

void RestoreSavedStars() {
  if (GameStateIs(GameState::AdventureScene)) WriteSavedStarsBack();
}

void RestoreAndForgetSavedStars() {
  WriteSavedStarsBack();
  ForgetSavedStars();
}

}  // namespace voidlark
