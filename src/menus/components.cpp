/*
 * Adds the menus' component types to the registry in three groups: setup and navigation, the home
 * screen, and the popups. The map screens add theirs through `RegisterMaps`.
 */
#include "menus/components.h"

#include "menus/back_key.h"
#include "menus/home/deco_in_main.h"
#include "menus/home/home_animation.h"
#include "menus/home/home_showcase.h"
#include "menus/home/menu_side_panel.h"
#include "menus/main.h"
#include "menus/map/register.h"
#include "menus/popups/credits_panel.h"
#include "menus/popups/exit.h"
#include "menus/popups/menu_panel_animation.h"
#include "menus/popups/options_panel.h"
#include "menus/popups/profile_control.h"
#include "menus/setup.h"
#include "platform/content/registry.h"

namespace voidlark {

// A new menu component has to be listed here to be registered with the others.
void RegisterMenusComponents(Registry& registry) {
  registry.Add<setup, Main, BackKey>();
  registry.Add<DecoInMain, HomeAnimation, HomeShowcase, MenuSidePanel>();
  registry.Add<MenuPanelAnimation, OptionsPanel, CreditsPanel, profileControl, Exit>();
  RegisterMaps(registry);
}

}  // namespace voidlark
