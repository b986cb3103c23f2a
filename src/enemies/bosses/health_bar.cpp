/*
 * Keeps a boss's slider in step with its health. Each bar calls `Fill` once at its start, which
 * takes the health of that moment as the full length; after that each fixed step sets the slider
 * from `currentHealth` and recolours it. The bars differ in where that number comes from:
 * `HealthBar` has it written from outside, while the other two read it off a `MoveEnemy`. Removal
 * finds the bar by its tag.
 */
#include "enemies/bosses/health_bar.h"

#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace voidlark {
namespace {

constexpr std::string_view kBarTag = "heathboss";
constexpr Color kOrange{1, 0.6894004f, 0, 1}, kRed{1, 0, 0, 1};

Ref<MoveEnemy> TheBoss() {
  const Ref<SceneObject> boss = FindWithTag("boss");
  return boss ? boss->GetComponent<MoveEnemy>() : nullptr;
}

float HealthOf(Ref<MoveEnemy> boss) { return boss ? std::max(boss->Heath, 0.f) : 0; }

void RemoveBar() { Destroy(FindWithTag(kBarTag), 0.01f); }

}  // namespace

void BossBar::Describe(Type<BossBar>& type) {
  type.Field("HpSlider", &BossBar::HpSlider);
  type.Field("HpBar", &BossBar::HpBar);
}

void BossBar::Fill(Ref<MoveEnemy> boss, bool recheck) {
  maxHealth = currentHealth = HealthOf(boss);
  CheckHP();
  // The late run takes `currentHealth` as it is by then as the new full length; it does not read
  // the boss again.
  if (recheck) Invoke(&BossBar::CheckHP, 0.3f);
}

void BossBar::CheckHP() {
  if (!HpSlider) return;
  HpSlider->max_value = currentHealth;
  HpSlider->SetValue(currentHealth);
}

void BossBar::UpdateHP_Bar() {
  if (!HpSlider || !HpBar) return;
  HpSlider->SetValue(currentHealth);
  // With a `maxHealth` of 300, the fill is orange from 100 down and red from 60 down. Nothing here
  // sets the first colour back, so a boss that heals keeps the last one.
  if (HpSlider->value() <= maxHealth / 3) HpBar->color = HpSlider->value() <= maxHealth / 5 ? kRed : kOrange;
}

void HealthBar::Start() {
  instance = this;
  Fill(TheBoss(), GameStateIs(GameState::endlessModeScene, GameState::EndlessScene, GameState::BossGame));
}

void HealthBar::FixedUpdate() {
  // The delay in `RemoveBar` leaves the bar in place for the moment, so the line below can still
  // draw it empty.
  if (currentHealth <= 0 || !FindWithTag("boss")) RemoveBar();
  UpdateHP_Bar();
}

void HealthBarDroneVer::Start() {
  // The boss is looked up once and kept, so another object tagged "boss" does not take over the
  // bar.
  boss = TheBoss();
  Fill(boss, GameStateIs(GameState::EndlessScene));
}

void HealthBarDroneVer::FixedUpdate() {
  currentHealth = HealthOf(boss);
  if (currentHealth <= 0 || !FindWithTag("boss")) RemoveBar();
  UpdateHP_Bar();
}

void TwinBossHealthBar::Describe(Type<TwinBossHealthBar>& type) {
  type.Field("leftShip", &TwinBossHealthBar::leftShip);
  type.Field("rightShip", &TwinBossHealthBar::rightShip);
}

void TwinBossHealthBar::Awake() {
  if (GameStateIs(GameState::BossMenu)) SetEnabled(false);
}

void TwinBossHealthBar::Start() {
  // With neither side chosen no bar is driven; with both, the right one wins.
  if (!leftShip && !rightShip) return;
  const Ref<SceneObject> bar = Find(rightShip ? "RightHealthBar" : "LeftHealthBar");
  if (!bar) return;
  // The scene's bar must have children at these two paths.
  HpSlider = bar->FindChild("Slider")->GetComponent<Slider>();
  HpBar = bar->FindChild("Slider/Fill Area/Fill")->GetComponent<Image>();
  Fill(GetComponent<MoveEnemy>(), GameStateIs(GameState::EndlessScene));
}

void TwinBossHealthBar::FixedUpdate() {
  currentHealth = HealthOf(GetComponent<MoveEnemy>());
  UpdateHP_Bar();
}

/// The killing shot comes after its last step.
void TwinBossHealthBar::OnDestroy() {
  if (HpSlider && !Scenes::tearing_down()) HpSlider->SetValue(0);
}

void TwinHealthBarDestroy::Update() {
  if (!FindWithTag("boss")) RemoveBar();
}

void BossBarMaker::Awake() {
  // A scene that needs the top of the screen for something else gives the bar another place.
  // A copy made ahead if the level has prepared one.
  if (!FindWithTag(kBarTag)) Pool::Spawn(bar, {.parent = Find("BossBarPlace")});
}

}  // namespace voidlark
