/*
 * Fills the profile page with what the player owns, the stored progress and the name. Refresh()
 * does all of the drawing, reading ownership from the item data and the numbers from the
 * preferences. The page also takes part in renaming: it limits the input's length at the start and
 * completes a pending valid name when it is disabled.
 */
#include "menus/popups/profile_control.h"

#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "online/user/user_name.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

// Item and cover are paired by index, so both lists must keep the same order. With five items and
// four covers, the fifth item is passed over.
void CoverUnowned(const std::vector<Ref<shipData>>& items, const std::vector<Ref<SceneObject>>& covers) {
  for (size_t i = 0; i < std::min(items.size(), covers.size()); ++i) {
    // Enable() comes before `isBuy` is read; keep that order.
    items[i]->Enable();
    covers[i]->SetActive(!items[i]->isBuy);
  }
}

/// Shorter than the longest name that the first start allows, so that it fits the profile's plate.
constexpr int kRenameCharacters = 10;

void PrintStored(Text& label, std::string_view key) { label.text = std::to_string(Prefs::GetInt(key)); }

}  // namespace

void profileControl::Describe(Type<profileControl>& type) {
  type.Field("shipsMask", &profileControl::shipsMask);
  type.Field("dronesMask", &profileControl::dronesMask);
  type.Field("shieldMask", &profileControl::shieldMask);
  type.Field("shipsData", &profileControl::shipsData);
  type.Field("dronesData", &profileControl::dronesData);
  type.Field("shieldsData", &profileControl::shieldsData);
  type.Field("adv_FinishedLevelPrint", &profileControl::adv_FinishedLevelPrint).Required();
  type.Field("adv_StarsPrint", &profileControl::adv_StarsPrint).Required();
  type.Field("survival_WaveCountPrint", &profileControl::survival_WaveCountPrint).Required();
  type.Field("boss_levelsPrint", &profileControl::boss_levelsPrint).Required();
  type.Field("endless_levelsPrint", &profileControl::endless_levelsPrint).Required();
  type.Field("pvp_ExperiencePrint", &profileControl::pvp_ExperiencePrint).Required();
  type.Field("namePrint", &profileControl::namePrint).Required();
  type.Field("inputField", &profileControl::inputField).Required();
  type.Method("setOpenScreen", &profileControl::setOpenScreen);
}

void profileControl::Refresh() {
  instance = this;
  CoverUnowned(shipsData, shipsMask);
  CoverUnowned(dronesData, dronesMask);
  CoverUnowned(shieldsData, shieldMask);
  getLevelsValue();
  // The name is read only after this call, so that the label shows what it leaves in
  // `UserName::Name`.
  UserName::HomeInit();
  namePrint->text = UserName::Name;
}

void profileControl::getLevelsValue() {
  PrintStored(*adv_FinishedLevelPrint, keys::kLevelCompleted);
  PrintStored(*adv_StarsPrint, keys::kPlayerStars);
  PrintStored(*survival_WaveCountPrint, keys::kSurvivalWaves.total);
  PrintStored(*boss_levelsPrint, keys::kAllBossStars);
  PrintStored(*pvp_ExperiencePrint, keys::kPvpScore.total);
  // Endless mode has no key constant of its own here; its key is the completed-level key with a
  // suffix added.
  PrintStored(*endless_levelsPrint, fmt::format("{}{}", keys::kLevelCompleted, keys::kEndlessSuffix));
}

void profileControl::Start() { inputField->character_limit = kRenameCharacters; }

void profileControl::OnDisable() {
  // The confirm button is up only while the typed name is valid; a name that is too short is dropped.
  if (UserName::Instance && UserName::Instance->button->active_self()) UserName::Instance->FinalizeName();
}

// Records the flag and the state only. Closing leads to HomeScene, whichever screen came before,
// and showing or hiding the page is left to others.
void profileControl::setOpenScreen(bool open) {
  isOpenScreen = open;
  SetGameState(open ? GameState::Profile : GameState::HomeScene);
}

}  // namespace voidlark
