/*
 * Gathers the registration of components into a single call, which Game makes before it
 * instantiates a template or loads a scene. Each folder lists its own types in its own function,
 * so a new folder needs a call here.
 */
#include "app/components.h"

#include "ads/register.h"
#include "app/profile_notices.h"
#include "economy/locks/register.h"
#include "economy/register.h"
#include "enemies/bosses/register.h"
#include "enemies/register.h"
#include "foundation/components.h"
#include "foundation/developer/register.h"
#include "garage/register.h"
#include "menus/components.h"
#include "modes/register.h"
#include "modes/results/register.h"
#include "online/register.h"
#include "platform/content/registry.h"
#include "play/register.h"
#include "ship/register.h"

namespace voidlark {

void RegisterGameComponents(Registry& registry) {
  // Added directly, as it belongs to this folder and not to one with its own function.
  registry.Add<ProfileNotices>();
  RegisterAds(registry);
  RegisterFoundationComponents(registry);
  RegisterEconomy(registry);
  RegisterDeveloperTools(registry);
  RegisterEnemyComponents(registry);
  RegisterBosses(registry);
  RegisterGarage(registry);
  RegisterLocks(registry);
  RegisterMenusComponents(registry);
  RegisterModes(registry);
  RegisterOnline(registry);
  RegisterPlay(registry);
  RegisterResults(registry);
  RegisterShip(registry);
}

}  // namespace voidlark
