/*
 * Colours the ring and the glow by a ship's stage and turns both off for -1. EnterStageState,
 * ExitStageState and StartColoring only choose the stage; tryShip_StartColoring applies it. In the
 * garage, OnEnable also runs ShowOwnedStage, which switches the objects themselves on or off and
 * drives the animator.
 */
#include "ship/stages/player_stage_indicator.h"

#include "foundation/game_state.h"
#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"

namespace voidlark {

namespace {

// Counted from 0, so this is the third stage. Its glow swaps green and blue: 0.2, 0.8, 0.4 becomes
// 0.2, 0.4, 0.8, at alpha 0.6.
constexpr int kTopStage = 2;
constexpr int kGlowOrder = -5;

}  // namespace

void PlayerStageIndicator::Describe(Type<PlayerStageIndicator>& type) {
  type.Field("shipName", &PlayerStageIndicator::shipName).Required();
  type.Field("stageColor", &PlayerStageIndicator::stageColor);
  type.Field("cicleIndicator", &PlayerStageIndicator::cicleIndicator).Required();
  type.Field("bodyGlow", &PlayerStageIndicator::bodyGlow).Required();
  type.Field("stageExtraObject", &PlayerStageIndicator::stageExtraObject);
}

void PlayerStageIndicator::OnEnable() {
  instance = this;
  if (GameStateIs(GameState::Garage)) ShowOwnedStage();
}

void PlayerStageIndicator::ShowOwnedStage() {
  // Without a key the look stays as it is; a stored negative number hides the ring and the extras.
  if (!Prefs::HasKey(ship_keys::Stage(shipName))) return;
  const bool staged = Prefs::GetInt(ship_keys::Stage(shipName)) >= 0;
  cicleIndicator->object().SetActive(staged);
  setStageExtraObject(staged);
  const Ref<Animator> animator = GetComponent<Animator>();
  // Read before the flag is set below. If it was already on, the glow has had its start, and a
  // second call must not shrink it to 0 again.
  const bool swollen = animator && animator->GetBool("stage");
  if (animator) animator->SetBool("stage", staged);
  if (!staged) return;
  StartColoring();
  bodyGlow->object().SetActive(true);
  if (!swollen) bodyGlow->object().SetLocalScale(0);  // The animator lets it swell.
}

void PlayerStageIndicator::EnterStageState() {
  Log::Info("<color=orange>ENTER STAGE STATE</color>");
  // The colour of the stage that is flown, which need not be the one owned.
  tryShip_StartColoring(shipData::StageInPlay(shipName));
}

void PlayerStageIndicator::ExitStageState() {
  Log::Info("<color=orange>EXIT STAGE STATE</color>");
  tryShip_StartColoring(-1);
}

void PlayerStageIndicator::StartColoring() {
  const std::string key = ship_keys::Stage(shipName);
  Log::Info("<color=orange>ShipName</color>{}", key);
  if (Prefs::HasKey(key)) tryShip_StartColoring(Prefs::GetInt(key));
}

void PlayerStageIndicator::tryShip_StartColoring(int stage) {
  // With three colours, -1 to 2 pass. Other numbers leave the look unchanged and never reach the
  // index into stageColor.
  if (stage < -1 || stage >= std::ssize(stageColor)) return;
  cicleIndicator->SetEnabled(stage >= 0);
  bodyGlow->SetEnabled(stage >= 0);
  bodyGlow->order = kGlowOrder;
  const Color color = stage >= 0 ? stageColor[stage] : Color{0, 0, 0, 0};
  cicleIndicator->color = color;
  // The top stage glows in a second colour.
  bodyGlow->color = stage == kTopStage ? Color{color.r, color.b, color.g, 0.6f} : color;
}

void PlayerStageIndicator::setStageExtraObject(bool shown) {
  for (const Ref<SceneObject>& extra : stageExtraObject) SetActiveIfPresent(extra, shown);
}

}  // namespace voidlark
