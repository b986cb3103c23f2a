/*
 * Keeps a set of lights, made from one template and reused from shot to shot. Start makes enough
 * for the fullest level, Light places them on the muzzles when the weapon fires, and LateUpdate
 * shrinks them together until their shared time runs out.
 */
#include "ship/weapons/muzzle_flash.h"

#include "ship/weapons/caster_pattern.h"
#include "ship/weapons/weapon.h"

namespace voidlark {

void MuzzleFlash::Describe(Type<MuzzleFlash>& type) {
  type.Field("flash", &MuzzleFlash::flash).Required();
  type.Field("seconds", &MuzzleFlash::seconds);
}

void MuzzleFlash::Awake() { GetComponent<Weapon>()->OnWeaponFire.Subscribe(this, &MuzzleFlash::Light); }

void MuzzleFlash::Start() {
  if (const Ref<CasterPattern> pattern = GetComponent<Weapon>()->Pattern()) AddLights(pattern->MostCasters());
}

void MuzzleFlash::AddLights(size_t count) {
  while (lights_.size() < count) {
    lights_.push_back(Instantiate(flash, {.parent = object()}));
    lights_.back()->SetActive(false);
  }
}

void MuzzleFlash::Light(Weapon& weapon) {
  // Casters could draw other angles here than the shot just took.
  const std::vector<Caster>& muzzles = weapon.Pattern()->LastCasters();
  AddLights(muzzles.size());
  for (size_t i = 0; i < lights_.size(); ++i) {
    // With 5 lights and 3 muzzles, the last two go dark.
    lights_[i]->SetActive(i < muzzles.size());
    if (i >= muzzles.size()) continue;
    lights_[i]->SetPosition(object().position() + muzzles[i].Position);
    lights_[i]->SetRotation(muzzles[i].Angle);
  }
  seconds_left_ = seconds;
}

void MuzzleFlash::LateUpdate() {
  for (const Ref<SceneObject>& light : lights_) {
    light->SetLocalScale(flash->local_scale() * InverseLerp(0, seconds, seconds_left_));
    if (seconds_left_ <= 0) light->SetActive(false);
  }
  // Counted down last, so the first LateUpdate after a shot shows full size.
  seconds_left_ -= Time::delta();
}

}  // namespace voidlark
