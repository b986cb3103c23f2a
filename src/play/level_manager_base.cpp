/*
 * Carries out the steps that the modes' wave managers share. The engine's callbacks put the
 * manager in BaseInstance before they hand over to the mode's own hook, and Start looks up the
 * label first as well, so a hook can already show a wave. A mode can then bring a wave on with
 * ReplaceWave, poll FieldIsClear until it is beaten and close it with EndWave.
 */
#include "play/level_manager_base.h"

#include <algorithm>

#include "enemies/house/random_bullet_enemy.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "play/waves/level_difficulty_data.h"

namespace voidlark {

void LevelManagerBase::Awake() {
  BaseInstance = this;
  InternalAwake();
}

void LevelManagerBase::OnEnable() {
  BaseInstance = this;
  InternalOnEnable();
}

void LevelManagerBase::Start() {
  if (const Ref<SceneObject> label = Find("waveName")) waveName = label->GetComponent<Text>();
  InternalStart();
}

void LevelManagerBase::shieldUIDisable() {
  const Ref<SceneObject> dial = Find("_shieldTimer");
  const Ref<Text> label = dial ? dial->GetComponentInChildren<Text>() : nullptr;
  if (!label) return;
  label->SetEnabled(false);
  if (const Ref<Image> face = label->object().GetComponentInChildren<Image>()) face->object().SetActive(false);
}

// The mode's own answer comes first and spares the scene searches while enemies are still to be
// released.
bool LevelManagerBase::FieldIsClear() const {
  return SpawnFinished() && !FindWithTag("enemy") && !FindWithTag("boss") && Find("Player");
}

void LevelManagerBase::EndWave() {
  Log::Info("End wave!");
  const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance;
  if (!house) return;
  if (const Ref<Animator> sway = house->GetComponent<Animator>()) {
    sway->SetBool("move", false);
    GameManagerBehavior::ResetAnimator(*sway);
  }
  house->reInit();
}

bool LevelManagerBase::ReplaceWave(Ref<SceneObject> wave) {
  // The old wave goes off before the new one comes on, so a wave drawn twice in a row is switched
  // off and on again, not left hidden. An empty wave still clears actualWave.
  SetActiveIfPresent(std::exchange(actualWave, wave), false);
  if (!wave) return false;
  wave->SetActive(true);
  LevelDifficultyData::LastActiveWave = wave->name();
  ShowWaveName(wave->name());
  return true;
}

void LevelManagerBase::DropOnlyOwnedShips(bool only_owned) {
  for (const Ref<RandomBulletEnemy>& house : FindAllOfType<RandomBulletEnemy>()) house->onlyBuyedShip = only_owned;
}

void LevelManagerBase::ShowWaveName(const std::string& name) {
  if (!waveName) return;
  // Wave names are written as keys ("ring_of_rubble"); the label reads them as words, and not as a copy's name,
  // which the recorded runs go on matching whole.
  constexpr std::string_view kCopy = "(Clone)";
  // "ring_of_rubble(Clone)(Clone)" loses both endings and becomes "ring of rubble".
  std::string words = name;
  while (words.ends_with(kCopy)) words.resize(words.size() - kCopy.size());
  std::ranges::replace(words, '_', ' ');
  waveName->text = std::move(words);
}

}  // namespace voidlark
