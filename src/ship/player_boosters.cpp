/*
 * Drives the booster icons, the pause button and the slow-motion booster. The derived ship calls
 * `StartBoosters` when it starts and `UpdateSlowMotion` every frame. Pointer presses and releases
 * set flags, and these decide the time scale, whether the booster's clock runs and when normal
 * speed returns. `Resume` brings back full speed but leaves a paused game stopped.
 */
#include "ship/player_boosters.h"

#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "modes/results/play_scenes.h"
#include "platform/input/input.h"
#include "platform/scene/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/boosters/press_button.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"

namespace voidlark {

namespace {

bool Armed(std::string_view booster_key) { return Prefs::GetInt(booster_key) == 1; }

/// The slow motion's dial, which holds the ring that empties as its time runs out.
Ref<SceneObject> FaceOf(Ref<pressButton> button) {
  return button && button->retarderObject ? button->retarderObject->parent() : nullptr;
}

}  // namespace

void PlayerBoosters::Describe(Type<PlayerBoosters>& type) {
  type.Field("hidePause", &PlayerBoosters::hidePause);
  type.Field("shieldIcon", &PlayerBoosters::shieldIcon);
  type.Field("bombIcon", &PlayerBoosters::bombIcon);
  type.Field("retarderBtnNormal", &PlayerBoosters::retarderBtnNormal);
  type.Field("retarderCircleNormal", &PlayerBoosters::retarderCircleNormal);
  type.Field("retarderBtnDiable", &PlayerBoosters::retarderBtnDiable);
  type.Field("retarderCircleDiable", &PlayerBoosters::retarderCircleDiable);
  type.Field("retarterTime", &PlayerBoosters::retarterTime);
  type.Field("retardRate", &PlayerBoosters::retardRate);
}

void PlayerBoosters::Awake() {
  // Filled before `showPlayerIcon` copies it to the button. The dial stays hidden until that
  // method finds the booster armed.
  curRetarderTime = retarterTime;
  if (const Ref<SceneObject> button = Find("_retardTimer")) retarderButton = button->GetComponent<pressButton>();
  SetActiveIfPresent(FaceOf(retarderButton), false);
}

void PlayerBoosters::OnDestroy() {
  // Disarms the boosters whether or not they were used, so they do not carry over to the next
  // ship.
  for (const std::string_view key : {keys::kShieldArmed, keys::kBombArmed, keys::kRetarderArmed}) Balances::Set(key, 0);
}

void PlayerBoosters::StartBoosters() {
  if (PlayScenes::instance) PauseObj = PlayScenes::instance->object();
  if (GameStateIs(GameState::AdventureScene) && retarderButton) {
    if (retarderButton->retarderUItimer) retarderButton->retarderUItimer->text = "100%";
    ShowRunning(false);
  }
  showPlayerIcon();
  if (hidePause) SetActiveIfPresent(PauseObj, false);
}

void PlayerBoosters::showPlayerIcon() {
  // Outside survival the shield icon shows even when no shield is armed.
  if (!InSurvival() || Armed(keys::kShieldArmed)) SetActiveIfPresent(shieldIcon, true);
  if (Armed(keys::kBombArmed)) SetActiveIfPresent(bombIcon, true);
  if (!Armed(keys::kRetarderArmed)) return;
  SetActiveIfPresent(FaceOf(retarderButton), true);
  // The button gets the time that is left, not a full load, because `ReleasePlayer` comes through
  // here again in mid-level.
  if (retarderButton) retarderButton->retarderTimer = curRetarderTime;
  haveRetardItem = retarder = true;
}

void PlayerBoosters::UpdateSlowMotion() {
  if (haveRetardItem && !retardOff) {
    ShowRunning(timmerIsWorking);
    if (timmerIsWorking) RunBoosterClock();
  }
  // `wait2` falls only while `waitStop2` is set, and in real time: at a scale of 0.2, scaled time
  // would stretch 0.3 seconds to 1.5. This stands above the guard further down, so a countdown
  // under way still finishes after `retardOff` is set.
  if (waitStop2 && (wait2 -= Time::unscaled_delta()) <= 0) {
    wait2 = kReleaseDelay;
    waitStop2 = timmerIsWorking = false;
    Resume();
  }
  // Noted with or without the booster, hence before the guard.
  if (Input::pointer_pressed()) firstTouch = true;
  if (!haveRetardItem || retardOff) return;
  if (Input::pointer_pressed()) OnFingerDown();
  if (Input::pointer_released()) OnFingerUp();
}

void PlayerBoosters::RunBoosterClock() {
  // Held at 0, so the ring and the label cannot show a negative share.
  curRetarderTime = std::max(curRetarderTime - Time::unscaled_delta(), 0.f);
  ShowShareLeft(curRetarderTime / retarterTime);
  if (curRetarderTime > 0) return;
  timmerIsWorking = false;
  // From now on a lifted finger sets full speed instead of slow motion.
  stopRetard = true;
  RetireButton();
}

void PlayerBoosters::OnFingerDown() {
  // With `retarder` cleared, as after a resurrection, a touch restores full speed at once. With
  // the booster already activated, it starts the `wait2` countdown instead, unless the time is
  // used up.
  if (!retarder) Resume();
  if (retarder && activatedRetarder) waitStop2 = !stopRetard;
  timmerIsWorking = false;
}

void PlayerBoosters::OnFingerUp() {
  // The pause is tested first, so lifting the finger on the pause screen cannot set the game
  // moving.
  if (PlayScenes::CheckPaused || retardPauseDelay) {
    Time::SetScale(0);
  } else if (stopRetard) {
    Time::SetScale(1);
    Log::Info("<color=red> ELFOGYOTT AZ IDŐ </color>");
  } else {
    Time::SetScale(retardRate);
    timmerIsWorking = true;
    Invoke(&PlayerBoosters::ReleasePlayer, wait2);
  }
}

/// The booster's clocks are real ones, so they can run out behind the pause screen.
void PlayerBoosters::Resume() {
  if (!PlayScenes::CheckPaused) Time::SetScale(1);
}

void PlayerBoosters::HoldPlayer() {
  SetActiveIfPresent(PauseObj, false);
  // `ReleasePlayer` brings the icons back through `showPlayerIcon`. In survival, or with no shield
  // armed, the shield icon is left as it is.
  if (!InSurvival() && Armed(keys::kShieldArmed)) SetActiveIfPresent(shieldIcon, false);
  SetActiveIfPresent(bombIcon, false);
  Time::SetScale(1);
  Log::Info("hold");
}

void PlayerBoosters::ReleasePlayer() {
  const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance;
  // `hidePause` overrides the manager. Without a manager the pause button returns unless
  // `hidePause` is set.
  if (!hidePause && (!manager || manager->pauseBtnAvailable)) SetActiveIfPresent(PauseObj, true);
  showPlayerIcon();
  if (retarder && !activatedRetarder) waitStop2 = timmerIsWorking = activatedRetarder = true;
  Log::Info("relase");
}

void PlayerBoosters::PlayerRetardOff() {
  if (!GameStateIs(GameState::AdventureScene)) return;
  retardOff = true;
  RetireButton();
}

void PlayerBoosters::AfterResurrection() {
  Log::Info("FELTAMADAS2");
  // `haveRetardItem` and the time left are kept. A lifted finger can still slow the game, and
  // `ReleasePlayer` then sets `retarder` again through `showPlayerIcon` while the booster is
  // armed.
  retardPauseDelay = retarder = activatedRetarder = false;
}

void PlayerBoosters::ShowRunning(bool running) {
  if (!retarderButton) return;
  if (const Ref<Image> face = ComponentOn<Image>(FaceOf(retarderButton)))
    face->image = running ? retarderBtnNormal : retarderBtnDiable;
  if (const Ref<Image> ring = ComponentOn<Image>(retarderButton->retarderObject))
    ring->image = running ? retarderCircleNormal : retarderCircleDiable;
}

void PlayerBoosters::ShowShareLeft(float share) {
  if (!retarderButton) return;
  retarderButton->retarderTimer = curRetarderTime;
  if (const Ref<Image> ring = ComponentOn<Image>(retarderButton->retarderObject)) ring->fill = share;
  // With 45 of 100 seconds left, `share` is 0.45 and the label reads "45 %".
  if (retarderButton->retarderUItimer) retarderButton->retarderUItimer->text = fmt::format("{:.0f} %", share * 100);
}

void PlayerBoosters::RetireButton() {
  // The dial is found as the ring's parent, so it is hidden separately from the button's own
  // object. `Resume` follows because the booster can run out while the game is slowed.
  SetActiveIfPresent(FaceOf(retarderButton), false);
  if (retarderButton) retarderButton->object().SetActive(false);
  Resume();
}

}  // namespace voidlark
