// The shield button. The ship's own shield comes up, runs out, recharges and comes up again by itself; the booster's
// takes its place for a while. In survival there is no cycle, and the button raises whichever shield was caught.
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "platform/render/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/boosters/press_button.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/shields/shield.h"
#include "ship/ship_data.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

constexpr int kNoShield = -1;
constexpr int kBoosterShield = 0;

// True outside survival, and within it only for a ship with isSurvivalShieldSystem. StartShield
// and UpdateShield both branch on it.
bool ShieldCycles() { return !InSurvival() || (Player::instance && Player::instance->isSurvivalShieldSystem); }

int OwnShield() { return Player::CurrentShip ? Player::CurrentShip->actualShield : kNoShield; }

float RechargeSeconds() { return gameSkills::Instance ? gameSkills::Instance->actual_Shield_Delay_Time : 0; }

// A LifeTime of 10 with 4 left gives 0.4.
float ShareLeft(const Shield& shield) { return InverseLerp(0, shield.LifeTime, shield.LifeTimeLeft); }

// Empty if there is no player or the index does not fit; the caller must test the result.
Ref<shipData> RecordOfShip(int ship) {
  const Ref<Player> player = Player::instance;
  if (!player || !CheckIndex(player->StypeGun, ship, "StypeGun")) return {};
  return player->StypeGun[ship]->GetComponent<shipData>();
}

}  // namespace

void pressButton::StartShield() {
  if (const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance) {
    shieldUItimer = level->shieldUI_text;
    shieldUIAmount = level->shieldAmount;
    shieldUImage = level->shieldUI_icon;
    if (shieldUImage) shieldUIicon = shieldUImage->object();
  }

  if (ShieldCycles() || GameStateIs(GameState::tryShield)) {
    if (shieldUItimer) shieldUItimer->text.clear();
    if (Player::instance && Player::instance->isSurvivalShieldSystem && OwnShield() == kNoShield) {
      // With no shield, activatedShield below returns without raising anything.
      actualShipShield = kNoShield;
      if (shieldUItimer) shieldUItimer->SetEnabled(true);
    }
    // Start also runs after pickups, so a shield is raised only when the recharge is over. The
    // count begins at 0, so the first call does not wait.
    if (timeUntilShieldActivation <= 0) activatedShield();
    // The button is armed only while a booster is held; the cycle of the ship's own shield goes on
    // either way.
    SetArmed(Balances::Of(keys::kShieldArmed) == 1);
    return;
  }

  // A ship without a shield of its own leaves the index as it was.
  if (OwnShield() != kNoShield) actualShipShield = OwnShield();
  if (surv_ShieldUItimer) {
    surv_ShieldUItimer->text.clear();
    surv_ShieldUItimer->object().SetActive(true);
  }
}

void pressButton::activatedShield() {
  if (!isShield || actualShipShield < 0) return;
  // The old shield goes before the new one rises, so that the two do not overlap.
  Shield::DisableActive();
  RaiseShield(actualShipShield);
  // Set now, but counted down only once the shield is gone, since UpdateShieldCycle returns early
  // while one is up. Without the skills it is 0.
  timeUntilShieldActivation = RechargeSeconds();
}

void pressButton::RaiseShield(int index) {
  if (!Skin::ActiveSkin || !CheckIndex(shields, index, "shields")) return;
  Instantiate(shields[index], {.position = Skin::ActiveSkin->object().position(), .rotation = 0});
}

void pressButton::UpdateShield() { ShieldCycles() ? UpdateShieldCycle() : UpdateSurvivalShield(); }

void pressButton::UpdateShieldCycle() {
  // Read afresh each frame, so that a change of ship, or the booster's swap of its shield, is
  // followed.
  actualShipShield = OwnShield();
  if (Shield::ActiveShield) return ShowDial(true, ShareLeft(*Shield::ActiveShield));
  if (actualShipShield < 0) return SetActiveIfPresent(shieldUIicon, false);

  // No shield rises around a wreck.
  if (GameManagerBehavior::Instance && GameManagerBehavior::Instance->gameOver) return;
  timeUntilShieldActivation -= Time::delta();
  // With a recharge of 8 seconds and 6 left the dial stands at 0.75, and it runs down to 0.
  ShowDial(false, InverseLerp(0, RechargeSeconds(), timeUntilShieldActivation));
  // Start and not just activatedShield, so that the button is armed again if a booster is held.
  // `isDrag` keeps this from cutting in right after a use.
  if (timeUntilShieldActivation <= 0 && !isDrag) Start();
}

void pressButton::UpdateSurvivalShield() {
  if (!Shield::ActiveShield) return SetActiveIfPresent(shieldUIicon, false);
  const float share = ShareLeft(*Shield::ActiveShield);
  ShowDial(true, share);
  // Less than a hundredth left counts as run out: under 0.1 seconds of a lifetime of 10.
  if (share >= 0.01f) return;
  Shield::DisableActive();
  Balances::Set(keys::kShieldArmed, 0);
}

void pressButton::ShowDial(bool shield_up, float fill) {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  if (!shieldUIicon || !level) return;
  shieldUIicon->SetActive(true);
  if (shieldUIAmount) shieldUIAmount->fill = fill;

  const std::vector<Picture>& icons = shield_up ? activeShieldIcons : inActiveShieldIcons;
  // Shield 3 takes icon 2, while 0 and -1 take the last. For an empty list the subtraction wraps
  // around, but the result is then not used.
  const size_t icon = actualShipShield > 0 ? actualShipShield - 1 : icons.size() - 1;
  if (!icons.empty()) shieldUImage->image = icons[std::min(icon, icons.size() - 1)];
  const size_t look = shield_up ? 0 : 1;
  // The icon needs two children with an Image, and both lists need two entries, 0 for up and 1 for
  // recharging; at() throws on a shorter one.
  shieldUIicon->child(0)->GetComponent<Image>()->image = level->activeFill.at(look);
  shieldUIicon->child(1)->GetComponent<Image>()->image = level->activeBG.at(look);
}

void pressButton::UseShield() {
  if (InSurvival()) {
    if (actualShipShield < 0) return;
    // The armed entry stays set here; UpdateSurvivalShield clears it when the shield has run out.
    SetArmed(false);
    return RaiseShield(actualShipShield);
  }

  const Ref<shipData> ship = Player::CurrentShip;
  if (!ship || !gameSkills::Instance) return;
  // A second booster on top of the first must not take the first one's shield for the ship's own.
  if (IsInvoking(&pressButton::activatedSavedShield)) activatedSavedShield();
  // Timers left from an earlier booster would otherwise cut the new one short.
  CancelInvoke(&pressButton::activatedSavedShield);
  CancelInvoke(&pressButton::disableShield);

  SetArmed(false);
  Balances::Set(keys::kShieldArmed, 0);
  activeBosterShield = Player::instance->actualShip;
  // From here on the cycle, which reads the ship's record each frame, takes the booster's shield
  // for the ship's own.
  savePreShield = std::exchange(ship->actualShield, kBoosterShield);
  actualShipShield = kBoosterShield;
  activatedShield();

  const float seconds = gameSkills::Instance->actual_Shield_ActiveTime;
  // The ship's shield is given back just before the protection ends: for 5 seconds, at 4.99 and 5.
  Invoke(&pressButton::activatedSavedShield, seconds - 0.01f);
  Invoke(&pressButton::disableShield, seconds);
}

// The ship that lent its place to the booster may no longer be the one that is flown.
void pressButton::activatedSavedShield() {
  if (const Ref<shipData> ship = RecordOfShip(activeBosterShield)) ship->actualShield = savePreShield;
}

void pressButton::disableShield() { Player::lifeProtect = false; }

}  // namespace voidlark
