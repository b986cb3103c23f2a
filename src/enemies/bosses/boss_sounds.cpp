/*
 * Chooses which sounds a boss makes, from a table of rows keyed by boss id. On loading, `BossID`
 * numbers its shots and adds a row built from their own settings if the table has none; on
 * starting, `Bind` writes the row back onto the shots, whose samples `PlayPatternShotSound` plays.
 * The numbering has to come first, because `Bind` matches entries by it.
 */
#include "enemies/bosses/boss_sounds.h"

#include "foundation/audio/fx_sound.h"
#include "platform/patterns/pattern_shot.h"

namespace voidlark {

// `BossBulletSoundOneShot` takes an index, hence the counted loop. A sample that matches no group
// is silent.
void PlayBossShotSound(const std::string& sample) {
  if (!FXSound::THIS) return;
  const std::vector<SfxPlayer>& groups = FXSound::THIS->BossBulletSFXList;
  for (int i = 0; i < std::ssize(groups); ++i) {
    if (groups[i].hierarchyName == sample) FXSound::BossBulletSoundOneShot(i);
  }
}

void PlayPatternShotSound(PatternShot& shot) {
  if (!shot.overrideMute && !shot.mute) PlayBossShotSound(shot.bulletSoundSample);
}

void BossAudioAnimationTrigger::Describe(Type<BossAudioAnimationTrigger>& type) {
  type.Method("reloadSoundPlay", &BossAudioAnimationTrigger::reloadSoundPlay);
}

void BossAudioAnimationTrigger::Start() {
  const Ref<BossID> boss = object().GetComponentInParent<BossID>();
  if (!boss) return Log::Info("<color=magenta>NINCS ID</color>");
  id = boss->BossId;
}

// A row found means that the `FXSound` holder exists, so the calls at the end need no check of
// their own. A boss without a row stays silent.
void BossAudioAnimationTrigger::reloadSoundPlay() {
  const Ref<BossSounds> table = BossSounds::Table();
  const BossSFXGroup* row = table ? table->RowOf(id) : nullptr;
  if (!row || row->reloadMute) return;
  row->reloadSfxSelector == ReloadSelector::ReloadSFX1 ? FXSound::BossReload1() : FXSound::BossReload2();
}

void BossIdData::Describe(Type<BossIdData>& type) {
  type.Field("name", &BossIdData::name);
  type.Field("bulletSoundSample", &BossIdData::bulletSoundSample);
  type.Field("mute", &BossIdData::mute);
  type.Field("shotSourceId", &BossIdData::shotSourceId);
}

void BossSFXGroup::Describe(Type<BossSFXGroup>& type) {
  type.Field("name", &BossSFXGroup::name);
  type.Field("bossId", &BossSFXGroup::bossId);
  type.Field("IdData", &BossSFXGroup::IdData);
  type.Field("reloadSfxSelector", &BossSFXGroup::reloadSfxSelector);
  type.Field("reloadMute", &BossSFXGroup::reloadMute);
}

void BossSounds::Describe(Type<BossSounds>& type) { type.Field("bossSFXGroup", &BossSounds::bossSFXGroup); }

Ref<BossSounds> BossSounds::Table() { return FXSound::THIS ? FXSound::THIS->GetComponent<BossSounds>() : nullptr; }

// Gives the first match. The pointer leads into the vector, so it mustn't be kept across an
// addition to the table.
const BossSFXGroup* BossSounds::RowOf(int boss_id) const {
  const auto row = std::ranges::find(bossSFXGroup, boss_id, &BossSFXGroup::bossId);
  return row == bossSFXGroup.end() ? nullptr : &*row;
}

void BossID::Describe(Type<BossID>& type) { type.Field("BossId", &BossID::BossId).Required(); }

// Inactive shots count too, so the numbering doesn't depend on which of them are switched on.
std::vector<Ref<PatternShot>> BossID::AllShots() const {
  return object().GetComponentsInChildren<PatternShot>(Include::Inactive);
}

void BossID::OnLoaded() {
  BossSFXGroup collected{.name = object().name(), .bossId = BossId};
  for (const Ref<PatternShot> shot : AllShots()) {
    shot->bossId = BossId;
    // Numbers start at 1: the first shot gets 1 while its entry sits at index 0.
    shot->shotId = static_cast<int>(collected.IdData.size()) + 1;
    BossIdData& entry = collected.IdData.emplace_back(
        BossIdData{.name = shot->object().name(), .mute = shot->mute, .shotSourceId = shot->shotId});
    if (!shot->bulletSoundSample.empty()) entry.bulletSoundSample = shot->bulletSoundSample;
  }
  const Ref<BossSounds> table = BossSounds::Table();
  // A row already there wins, so an authored one, or one from another boss with this id, is
  // neither replaced nor doubled.
  if (table && !table->RowOf(BossId)) table->bossSFXGroup.push_back(std::move(collected));
}

void BossID::Bind() {
  const Ref<BossSounds> table = BossSounds::Table();
  // Tries again every 0.05 seconds until there is a table.
  if (!table) return Invoke(&BossID::Bind, 0.05f);
  const std::vector<Ref<PatternShot>> shots = AllShots();
  for (const BossSFXGroup& row : table->bossSFXGroup) {
    if (row.bossId != BossId) continue;
    for (size_t j = 0; j < row.IdData.size(); ++j) {
      const BossIdData& entry = row.IdData[j];
      if (j >= shots.size()) {
        Log::Info("<color=magentan>Error! ShotSourceID.Count <= j</color>");
      } else if (shots[j]->shotId != entry.shotSourceId) {
        Log::Info("{}: no sound for shot {}", row.name, j);
      } else {
        shots[j]->bulletSoundSample = entry.bulletSoundSample;
        shots[j]->mute = entry.mute;
      }
    }
  }
}

}  // namespace voidlark
