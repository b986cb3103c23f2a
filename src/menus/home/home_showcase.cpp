/*
 * Fills the home screen from stored values each time it is enabled: the chosen ship's flames, its
 * hull in the selected skin, its name and the next level. Stored numbers are checked or clamped
 * before they index a list.
 */
#include "menus/home/home_showcase.h"

#include "foundation/profile_keys.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ship/ship_keys.h"

namespace voidlark {

void ShowcaseShip::Describe(Type<ShowcaseShip>& type) {
  type.Field("name", &ShowcaseShip::name).Required();
  type.Field("looks", &ShowcaseShip::looks).Required();
  type.Field("flames", &ShowcaseShip::flames).Required();
}

void HomeShowcase::Describe(Type<HomeShowcase>& type) {
  type.Field("ships", &HomeShowcase::ships).Required();
  type.Field("hull", &HomeShowcase::hull).Required();
  type.Field("ship_name", &HomeShowcase::ship_name).Required();
  type.Field("next_level", &HomeShowcase::next_level).Required();
  type.Field("level_count", &HomeShowcase::level_count).Required();
}

const ShowcaseShip& HomeShowcase::ChosenShip() const {
  const int index = Prefs::GetInt(keys::kGarageShip);
  // The range test comes first, because the ownership key is built from `ships[index]`.
  const bool owned = index >= 0 && index < std::ssize(ships) && Prefs::HasKey(keys::Owned(ships[index].name));
  // `ships` must hold at least one entry, or `at` throws.
  return ships.at(owned ? index : 0);
}

void HomeShowcase::OnEnable() {
  const ShowcaseShip& chosen = ChosenShip();
  // Compares addresses, so one ship's flames burn even if two entries share a name.
  for (const ShowcaseShip& ship : ships) ship.flames->SetActive(&ship == &chosen);
  const int skin = Prefs::GetInt(ship_keys::SelectedSkin(chosen.name));
  hull->image = chosen.looks.at(skin >= 0 && skin < std::ssize(chosen.looks) ? skin : 0);
  ship_name->text = chosen.name;
  // With a `level_count` of 50, 7 completed levels show LEVEL 8, and 50 still show LEVEL 50. The
  // count must be at least 1 for the clamp to be valid.
  next_level->text = fmt::format("LEVEL {}", std::clamp(Prefs::GetInt(keys::kLevelCompleted), 0, level_count - 1) + 1);
}

}  // namespace voidlark
