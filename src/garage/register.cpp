/*
 * Adds the component types of the garage and its skill screen to the registry; a type left out
 * here is not registered by this call.
 */
#include "garage/register.h"

#include "garage/garage_setup.h"
#include "garage/offer_button.h"
#include "garage/previews.h"
#include "garage/skills/game_skills_controller.h"
#include "garage/skills/skill_wheel_results.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterGarage(Registry& registry) {
  registry.Add<garageSetup, OfferButton, getSkinIcons, GunShot_ship2_Menu>();
  registry.Add<gameSkillsController, SkillWheelResults, wheelCollider>();
}

}  // namespace voidlark
