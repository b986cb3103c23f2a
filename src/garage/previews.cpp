/*
 * Picks the icon of the skin that a ship wears, and lets a model in the menu fire shots with a
 * short muzzle flash.
 */
#include "garage/previews.h"

#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark {
namespace {

constexpr float kFlashSeconds = 0.1f;

}  // namespace

void getSkinIcons::Describe(Type<getSkinIcons>& type) {
  type.Field("shipData", &getSkinIcons::shipData).Required();
  type.Field("ships", &getSkinIcons::ships).Required();
  type.Field("changeIcon", &getSkinIcons::changeIcon).Required();
}

int getSkinIcons::SkinIndex() const { return Prefs::GetInt(ship_keys::SelectedSkin(shipData->shipName)); }

void getSkinIcons::OnEnable() {
  // The icon is chosen on enabling only, so a later change of skin shows at the next one. A stored
  // index of 7 with 4 pictures gives the last.
  changeIcon->image = ships.at(std::clamp(SkinIndex(), 0, static_cast<int>(ships.size()) - 1));
}

void GunShot_ship2_Menu::Describe(Type<GunShot_ship2_Menu>& type) {
  type.Field("bullet", &GunShot_ship2_Menu::bullet).Required();
  type.Field("lPos", &GunShot_ship2_Menu::lPos).Required();
  type.Field("rPos", &GunShot_ship2_Menu::rPos).Required();
  type.Method("Shoot", &GunShot_ship2_Menu::Shoot);
}

void GunShot_ship2_Menu::Shoot() {
  for (const Ref<SceneObject>& muzzle : {lPos, rPos}) {
    Instantiate(bullet, {.position = muzzle->position()});
    muzzle->SetActive(true);
  }
  // Disabling the model cancels this call, which is why enabling it puts the flashes out again.
  Invoke(&GunShot_ship2_Menu::fireIconDis, kFlashSeconds);
}

void GunShot_ship2_Menu::fireIconDis() {
  lPos->SetActive(false);
  rPos->SetActive(false);
}

}  // namespace voidlark
