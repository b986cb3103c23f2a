// What a pickup does to the ship.
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "menus/setup.h"
#include "online/pvp/pvp_game_ui.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "play/boosters/press_button.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "ship/player.h"
#include "ship/shields/shield.h"
#include "ship/ship_change.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

// The label is passed as a pointer to member, so one helper serves several counters. A count of
// zero clears the text instead of showing "0", and a missing manager or label is skipped.
void ShowCount(Ref<Text> GameManagerBehavior::*label, int count) {
  if (!GameManagerBehavior::Instance) return;
  if (const Ref<Text> text = (*GameManagerBehavior::Instance).*label) text->text = count ? std::to_string(count) : "";
}

}  // namespace

// Apply runs only if the code is below 3 or newShip is set, and the ship it stands for differs
// from numberStypeLast. The steps after that block run even when the pickup was turned down.
void Player::ChangeStypeGun(int code) {
  const int ship_before = actualShip;
  Log::Info("LastShip2: {}  :{}", numberStypeLast, code);
  if ((code < 3 || newShip) && ship_change::ShipOf(code) != numberStypeLast) {
    Apply(code);
    // Saved once here for whatever Apply wrote, such as the armed flags of the boosters, which do
    // not save by themselves.
    Prefs::Save();
    if (setup::instance) setup::instance->refreshCoin();
  }

  CurrentShip = ActiveRecord();
  Log::Info("ship change ");
  // MountShield only stores a kind, so this restart has to come after Apply to make use of it.
  // CleanUp goes first while a timer is still set, and in survival the button is left alone unless
  // isSurvivalShieldSystem is on.
  if (const Ref<pressButton> button = pressButton::instance; button && (!InSurvival() || isSurvivalShieldSystem)) {
    if (button->shieldUItimer) button->CleanUp();
    button->Start();
  }
  ValidateValueGun();
  // Compared with the value from before Apply, so a pickup that leaves actualShip as it was is not
  // recorded as a change.
  if (actualShip != ship_before) RecordShipChange();
}

// Sorts a code into one kind of effect, ships first. Drone and shield codes each fill a range of
// kCompanionKinds, and subtracting the first code gives a kind counted from 0, so kFirstDrone + 2
// launches drone 2. What matches nothing falls to Collect, whose switch ignores codes it does not
// know.
void Player::Apply(int code) {
  using namespace ship_change;
  if (ShipOf(code) >= 0) {
    ShowBody(ShipOf(code));
    if (pvpUserWidget) pvpUserWidget->ShowShipIcon(actualShip);
  } else if (code >= kFirstDrone && code < kFirstDrone + kCompanionKinds) {
    LaunchDrone(code - kFirstDrone);
  } else if (code >= kFirstShield && code < kFirstShield + kCompanionKinds) {
    MountShield(code - kFirstShield);
  } else if (code == kShieldBooster) {
    ArmShieldBooster();
  } else if (code == kBombBooster) {
    ArmBombBooster();
  } else if (code == kSkin) {
    WearSkin(itemX);
  } else {
    Collect(code);
  }
}

void Player::ArmShieldBooster() {
  Log::Info("***Shield***");
  SetActiveIfPresent(shieldIcon, true);
  if (!InSurvival() && !InMultiplayer()) return;
  Prefs::SetInt(keys::kShieldArmed, 1);
  Log::Info("shield hozzáadása");
  // The flag is written before this check, so the booster is armed even without an icon.
  if (!shieldIcon) return;
  if (const Ref<Sprite> face = shieldIcon->GetComponent<Sprite>()) face->SetEnabled(true);
  if (const Ref<BoxCollider> box = shieldIcon->GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void Player::ArmBombBooster() {
  Log::Info("***Bomb***");
  // The armed flag is limited to survival and multiplayer, while the icon below is shown in every
  // mode.
  if (InSurvival() || InMultiplayer()) Prefs::SetInt(keys::kBombArmed, 1);
  SetActiveIfPresent(bombIcon, true);
}

/// Loot is only counted here, for the result screen to pay out; survival and the quick battle pay all but coins at
/// once.
void Player::Collect(int code) {
  // `amount` goes to the balance, but the inventory is given itemX, which for a gem is its kind
  // and not a quantity.
  const auto stow = [this](std::string_view kind, std::string_view balance, int amount) {
    if (GameStateIs(GameState::EndlessScene)) Balances::Add(balance, amount);
    if (uiInventoryscript) uiInventoryscript->IncreaseItemQuantity(kind, itemX);
  };
  switch (code) {
    case ship_change::kCoins:
      Log::Info("***Coin***{}", itemX);
      // The total is raised inside the argument, so it counts even if there is no label. With 30
      // coins held and itemX at 5, the label shows 35.
      ShowCount(&GameManagerBehavior::coinPrint, itemCounter.coin += itemX);
      break;
    case ship_change::kDiamonds:
      itemCounter.diamond += itemX;
      if (!GameStateIs(GameState::PvP, GameState::BossGame))
        ShowCount(&GameManagerBehavior::diamondPrint, itemCounter.diamond);
      stow("diamond", keys::kDiamonds, itemX);
      break;
    case ship_change::kGem:
      Log::Info("***Gem*** {}", itemX);
      stow("Gem", keys::Gem(itemX), 1);
      // For gems itemX is an index, so it is checked before it reaches the array, and each pickup
      // adds one.
      if (CheckIndex(itemCounter.gems, itemX, "gems")) ++itemCounter.gems[itemX];
      break;
    case ship_change::kDroneCards:
      Log::Info("***Drone Card Drop*** {}", itemX);
      stow("droneCard", keys::kDroneCards, itemX);
      ++itemCounter.droneCard;
      break;
    case ship_change::kShieldCards:
      Log::Info("***Shield Card Drop*** {}", itemX);
      stow("shieldCard", keys::kShieldCards, itemX);
      ++itemCounter.shieldCard;
      break;
  }
}

void Player::LaunchDrone(int kind) {
  if (!CheckIndex(drones, kind, "drones")) return;
  // clone is overwritten, so it refers to the latest drone only.
  clone = Instantiate(drones[kind]);
  Log::Info("D## drón generálás: {}", kind);
}

/// The shield button raises it when it restarts.
void Player::MountShield(int kind) {
  Shield::DisableActive();
  if (const Ref<shipData> ship = ActiveRecord()) ship->actualShield = kind;
  // The button keeps its own copy of the kind, so the record and the button must be set together.
  if (pressButton::instance) pressButton::instance->actualShipShield = kind;
}

void Player::WearSkin(int skin_level) {
  const Ref<shipData> ship = ActiveRecord();
  // Without both an active ship and its record the pickup changes nothing, not even the shield.
  if (!shipData::ActiveShip || !ship) return;
  // A body that has only just been shown puts its skin on again when it starts.
  ship->shipSkin = skin_level;
  ship->ChangeSkin(0, skin_level);
  ship->DeactivateStageTest();
  Shield::DisableActive();
}

}  // namespace voidlark
