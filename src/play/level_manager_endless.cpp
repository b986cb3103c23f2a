/*
 * Plays one endless run as a single routine. InternalStart picks the level and starts Run, which
 * alternates between showing a wave, waiting for a clear field and a pause with an optional offer
 * of power-ups. The routine and the callbacks meet in two fields: waveCount decides the tier, the
 * boss turns and the end, while spawnedAll is reset with each wave shown and set again once its
 * enemies are out. The chosen level gives only the length and the growth; the waves themselves
 * come from the tiers, starting with the first.
 */
#include "play/level_manager_endless.h"

#include "foundation/index_check.h"
#include "menus/setup.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/if_present.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr int kLives = 3;

// Takes the wave out of its list, so the same entry is not drawn again in this run. The reference
// is copied before the erase, which invalidates the iterator.
Ref<SceneObject> TakeAny(std::vector<Ref<SceneObject>>& waves) {
  if (waves.empty()) return {};
  const auto drawn = waves.begin() + Random::Index(waves);
  const Ref<SceneObject> wave = *drawn;
  waves.erase(drawn);
  return wave;
}

}  // namespace

void Waves::Describe(Type<Waves>& type) {
  type.Field("name", &Waves::name);
  type.Field("enemyPrefabs", &Waves::enemyPrefabs);
  type.Field("bossPrefabsPrefabs", &Waves::bossPrefabsPrefabs);
  type.Field("waveCount", &Waves::waveCount);
  type.Field("SpeedMultiply", &Waves::SpeedMultiply);
  type.Field("Max_SpeedMultiply", &Waves::Max_SpeedMultiply);
  type.Field("HealtMultiply", &Waves::HealtMultiply);
  type.Field("Max_HealtMultiply", &Waves::Max_HealtMultiply);
}

void LevelManager_Endless::Describe(Type<LevelManager_Endless>& type) {
  using S = LevelManager_Endless;
  type.Field("GlobalShieldSystem", &S::GlobalShieldSystem);
  type.Field("GlobalStageSystem", &S::GlobalStageSystem);
  type.Field("Levels", &S::Levels).Required();
  type.Field("lifesUI", &S::lifesUI);
  type.Field("generate_3_powerUp", &S::generate_3_powerUp);
  type.Field("offer", &S::offer);
}

int LevelManager_Endless::CurrentWaveIndex() const { return gameManager ? gameManager->wave : 0; }

void LevelManager_Endless::InternalStart() {
  Log::Info("START WAVE!");
  gameManager = FindComponent<GameManagerBehavior>("GameManager");
  if (setup::instance) setup::instance->delTextureRenders();
  const int selected = setup::instance ? setup::instance->selectedEndlessLevel : 0;
  // A selection outside Levels starts no run at all. Passing this check also means that Levels has
  // an entry, which the clamp in ShowNextWave depends on.
  if (!CheckIndex(Levels, selected, "Levels")) return;
  Log::Info("Selected Level: {}", selected);
  shieldUIDisable();
  gameManager->SetMaxWave(Levels[selected].waveCount);
  StartRoutine(Run(Levels[selected]));
}

// The routine keeps a reference to an element of Levels across its waits, so Levels must not be
// resized during a run. Taking waves out of an entry's lists is fine.
Routine LevelManager_Endless::Run(const Waves& level) {
  co_await Seconds(1);
  gameManager->SetWave(0);
  powerUpGeneralas();
  // With the second already spent above, this makes up the full breather before the first wave.
  co_await Seconds(kBreatherSeconds - 1);
  if (Player::instance) Player::instance->setLife(kLives);
  setLivesUI(kLives);

  while (true) {
    ShowNextWave();
    co_await Until([this] { return !gameManager->gameOver && FieldIsClear(); });
    ++waveCount;
    EndWave();
    // The last wave leaves before SetWave, so the game manager hears of the final count only after
    // the closing wait.
    if (waveCount >= level.waveCount) break;
    gameManager->SetWave(waveCount);
    powerUpGeneralas();
    co_await Seconds(kBreatherSeconds);
    // A ship that went down meanwhile may yet continue.
    co_await Until([this] { return !gameManager->gameOver; });
    // The first wave runs at factor 1. With a growth of 1.5 and a maximum of 2, the next has 1.5
    // and the one after it 2, since 2.25 is cut off.
    surv_SpeedMultiply = std::clamp(surv_SpeedMultiply * level.SpeedMultiply, 0.f, level.Max_SpeedMultiply);
    surv_HealtMultiply = std::clamp(surv_HealtMultiply * level.HealtMultiply, 0.f, level.Max_HealtMultiply);
  }

  if (!IsBossTurn(waveCount)) {
    powerUpGeneralas();
    co_await Seconds(kBreatherSeconds);
    co_await Until([this] { return !gameManager->gameOver; });
  }
  Log::Info("VICTORY: {}", waveCount);
  gameManager->SetWave(level.waveCount);
}

void LevelManager_Endless::ShowNextWave() {
  // Waves 0 to 7 use tier 0 and 8 to 15 tier 1; a run longer than the tiers stays on the last one.
  // Wave 7 is the boss of tier 0, as 7 + 1 divides by 8.
  Waves& tier = Levels[std::clamp(waveCount / kWavesPerBoss, 0, static_cast<int>(Levels.size()) - 1)];
  // With nothing left to show, the wave counts as beaten.
  spawnedAll = !ReplaceWave(TakeAny(IsBossTurn(waveCount) ? tier.bossPrefabsPrefabs : tier.enemyPrefabs));
  DropOnlyOwnedShips(true);
}

void LevelManager_Endless::Update() {
  // The keys move the count that Run goes on from; the wave on the field stays.
  if (DeveloperKeyPressed(Key::U)) Log::Info("Battle count +1: {}", waveCount++);
  if (DeveloperKeyPressed(Key::D)) Log::Info("Battle count -1: {}", waveCount--);
}

void LevelManager_Endless::setLivesUI(int lives) {
  for (int i = 0; i < std::ssize(lifesUI); ++i) lifesUI[i]->SetActive(i < lives);
}

void LevelManager_Endless::powerUpGeneralas() {
  if (generate_3_powerUp) offer.Release();
}

}  // namespace voidlark
