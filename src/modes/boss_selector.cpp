/*
 * Runs the boss menu and, with isGianBoss set, the giant boss window. A selection passes through
 * SelectBoss to refreshBossUI, which redraws the name, locks and prizes and ends in
 * checkShipActivation, where stars and cooldowns decide what each difficulty offers. StartFight
 * then copies the choice into the actual fields, loads the fight scene and keeps this object alive
 * across the load. Both windows share selectedBoss and the timers in BossTimers, but giants use
 * only the `normal` panel and take their boss and wave from giantBossManager.
 */
#include "modes/boss_selector.h"

#include "economy/global_lock_system.h"
#include "enemies/formation/chicken_control.h"
#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "foundation/persistence.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "menus/setup.h"
#include "modes/boss_timers.h"
#include "modes/bosses/boss_prize.h"
#include "modes/bosses/boss_timer.h"
#include "modes/bosses/giant_boss_manager.h"
#include "modes/results/result_rules.h"
#include "platform/core/lists.h"
#include "platform/scene/if_present.h"
#include "platform/scene/scenes.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

constexpr std::string_view kSelectedBossKey = "selectedBoss";
constexpr bossMode kModes[] = {bossMode::Normal, bossMode::Hard, bossMode::Crazy};
constexpr Color kShadow{0.1f, 0.12f, 0.26f, 1}, kLit{1, 1, 1, 1};

// A stored value outside 0 to 3 is pulled into that range, because the result indexes actualStars,
// which needs four images.
int StarsOf(const MoveEnemy& boss) { return std::clamp(Prefs::GetInt(BossStarsKey(boss.unLockID)), 0, 3); }

// The presence of the key unlocks a boss, whatever its value. Without a lock system instance the
// key alone decides.
bool IsUnlocked(const MoveEnemy& boss) {
  const bool locks_off = globalLockSystem::instance && !globalLockSystem::instance->isEnabledLockSystem;
  return locks_off || Prefs::HasKey(keys::BossUnlocked(boss.unLockID));
}

int GiantStarts() { return Prefs::GetInt(BossTimers::kGiantStartsKey); }

}  // namespace

void BossModePanel::Describe(Type<BossModePanel>& type) {
  type.Field("PaneMask", &BossModePanel::PaneMask);
  type.Field("StartButton", &BossModePanel::StartButton).Required();
  type.Field("PanelADVideos", &BossModePanel::PanelADVideos).Required();
  type.Field("TimerControll", &BossModePanel::TimerControll).Required();
  type.Field("RewUI", &BossModePanel::RewUI).Required();
  type.Field("RewText", &BossModePanel::RewText).Required();
  type.Field("ActivationButton", &BossModePanel::ActivationButton);
}

// Exactly one of the three parts shows. Open and not cooling gives the start button, open and
// cooling gives the video panel, and closed gives the mask whatever `cooling` says.
void BossModePanel::Show(bool open, bool cooling) const {
  SetActiveIfPresent(PaneMask, !open);
  StartButton->SetActive(open && !cooling);
  PanelADVideos->SetActive(open && cooling);
}

void bossSelector::Describe(Type<bossSelector>& type) {
  using S = bossSelector;
  type.Field("isGianBoss", &S::isGianBoss);
  type.Field("bossPrefabs", &S::bossPrefabs).Required();
  type.Field("lockMarks", &S::lockMarks);
  type.Field("normalBossWave", &S::normalBossWave);
  type.Field("hardBossWave", &S::hardBossWave);
  type.Field("crazyBossWave", &S::crazyBossWave);
  // The only panel that giants use, hence required, while `hard` and `crazy` may be left out of
  // their window.
  type.Field("normal", &S::normal).Required();
  type.Field("hard", &S::hard);
  type.Field("crazy", &S::crazy);
  type.Field("scroll", &S::scroll);
  type.Field("portrait", &S::portrait).Required();
  type.Field("bossName", &S::bossName).Required();
  type.Field("giantCounter", &S::giantCounter);
  type.Field("starsUI", &S::starsUI);
  type.Field("actualStars", &S::actualStars);
  type.Field("itemTextures", &S::itemTextures).Required();
  type.Field("inactiveButton", &S::inactiveButton);
  type.Method("SelectBoss", &S::SelectBoss);
  type.Method("setNormalBossMode", &S::setNormalBossMode);
  type.Method("setHardBossMode", &S::setHardBossMode);
  type.Method("setCrazyBossMode", &S::setCrazyBossMode);
  type.Method("setNormalBossModeVideo", &S::setNormalBossModeVideo);
  type.Method("setHardBossModeVideo", &S::setHardBossModeVideo);
  type.Method("setCrazyBossModeVideo", &S::setCrazyBossModeVideo);
  type.Method("setGiantBossModeVideo", &S::setGiantBossModeVideo);
  type.Method("playADVideo", &S::playADVideo);
  type.Method("startButtonCounter", &S::startButtonCounter);
}

void bossSelector::Awake() {
  // StartFight keeps a selector across loads, so an old one can still be there when a new menu
  // wakes. The newcomer replaces it.
  if (instance) Destroy(instance->object(), 0.1f);
  instance = this;
}

void bossSelector::OnEnable() {
  Analytics::Log("boss_panel");
  isGianBoss ? setStartBoss() : refreshBossUI();
}

// The index must be within bossPrefabs, or `at` throws, and the prefab must carry a MoveEnemy.
const MoveEnemy& bossSelector::Record(int boss) const { return *bossPrefabs.at(boss)->GetComponent<MoveEnemy>(); }

const BossModePanel& bossSelector::PanelOf(bossMode mode) const {
  return mode == bossMode::Normal ? normal : mode == bossMode::Hard ? hard : crazy;
}

// For giants the mode is ignored. Otherwise each wave list runs parallel to bossPrefabs, so a new
// boss needs an entry at the same index in all three.
Ref<ChickenControl> bossSelector::WaveOf(bossMode mode) const {
  if (isGianBoss) return giantBossManager::instance->actualBosswave;
  return (mode == bossMode::Normal ? normalBossWave
          : mode == bossMode::Hard ? hardBossWave
                                   : crazyBossWave)
      .at(selectedBoss);
}

void bossSelector::setStartBoss() {
  SelectBoss(isGianBoss ? giantBossManager::instance->actualBoss : Prefs::GetInt(kSelectedBossKey));
  if (scroll) scroll->JumpToPage(selectedBoss);
}

void bossSelector::SelectBoss(int index) {
  // An index outside the list, or one whose slot is empty, falls back to boss 0. A stored 12 with
  // ten bosses therefore selects 0.
  selectedBoss = ItemOrEmpty(bossPrefabs, index) ? index : 0;
  refreshBossUI();
}

void bossSelector::refreshBossUI() {
  bossName->text = Record(selectedBoss).enemyName;
  SetAllActive(textureRenderBossPrefabs, false);
  SetActiveIfPresent(ItemOrEmpty(textureRenderBossPrefabs, selectedBoss), true);
  // The marks share their index with bossPrefabs, so there must not be more marks than bosses.
  for (int boss = 0; boss < std::ssize(lockMarks); ++boss) lockMarks[boss]->SetActive(!IsUnlocked(Record(boss)));
  for (const bossMode mode : kModes) ShowReward(mode);
  checkShipActivation();
}

void bossSelector::ShowReward(bossMode mode) {
  const BossModePanel& panel = PanelOf(mode);
  // A panel that the scene left out has no RewUI and is skipped.
  if (!panel.RewUI) return;
  const auto [kind, amount] = PrizeOf(Record(selectedBoss), mode);
  // The prize's kind is the index of its picture, so itemTextures must keep the order of that
  // enum.
  panel.RewUI->image = ItemOrEmpty(itemTextures, static_cast<int>(kind));
  PrintTo(panel.RewText, amount);
}

void bossSelector::checkShipActivation() {
  const MoveEnemy& boss = Record(selectedBoss);
  const bool unlocked = isGianBoss || IsUnlocked(boss);
  // A locked boss counts as having no stars, even if some are stored.
  actualBossStars = unlocked ? StarsOf(boss) : 0;
  if (starsUI) starsUI->image = actualStars[actualBossStars];
  portrait->color = unlocked ? kLit : kShadow;
  if (isGianBoss) return checkGiantBoss();

  for (const bossMode mode : kModes) {
    const BossModePanel& panel = PanelOf(mode);
    const std::string cooldown = BossCooldownName(boss.unLockID, mode);
    // The mode's number is also the count of stars it asks for: a mode numbered 2 opens at two
    // stars.
    const bool open = unlocked && actualBossStars >= static_cast<int>(mode);
    panel.TimerControll->stopTime = BossTimers::StopTime(cooldown);
    panel.Show(open, BossTimers::loadBossTimer(cooldown));
    // Offered only with cheats on, for a mode of an unlocked boss that still lacks stars.
    SetActiveIfPresent(panel.ActivationButton, unlocked && !open && CheatsOn());
  }
}

void bossSelector::saveAllBossStars() {
  // The profile shows the total of the boss menu, which the giants' must not replace.
  if (isGianBoss) return;
  int stars = 0;
  // Empty slots add nothing: bosses with 3 and 1 stars and one empty slot give 4.
  for (int boss = 0; boss < std::ssize(bossPrefabs); ++boss) stars += bossPrefabs[boss] ? StarsOf(Record(boss)) : 0;
  Balances::Set(keys::kAllBossStars, stars);
}

void bossSelector::checkGiantBoss() {
  if (!isGianBoss) return;
  _giant = BossTimers::loadBossTimer(BossTimers::kGiantCooldown);
  normal.TimerControll->stopTime = BossTimers::StopTime(BossTimers::kGiantCooldown);
  // Plain starts still left. With a limit of 3, one start made leaves 2, a negative count leaves
  // 3, and 4 leaves 0, at which point the panel offers videos instead.
  const int left =
      std::clamp(BossTimers::kPlainGiantStarts - std::max(GiantStarts(), 0), 0, BossTimers::kPlainGiantStarts);
  normal.Show(true, left == 0);
  SetActiveIfPresent(inactiveButton, false);
  PrintTo(giantCounter, "{}/{}", left, BossTimers::kPlainGiantStarts);
}

void bossSelector::startButtonCounter() {
  if (!isGianBoss) return;
  // The count may go one past the limit and stops there. With a limit of 3, going from 2 to 3
  // starts the cooldown below, while later starts store 4 and so do not begin it again.
  const int starts = std::clamp(GiantStarts(), 0, BossTimers::kPlainGiantStarts) + 1;
  Balances::Set(BossTimers::kGiantStartsKey, starts);
  // The hour of video starts runs from the last plain start, however that fight ends.
  if (starts == BossTimers::kPlainGiantStarts && !BossTimers::loadBossTimer(BossTimers::kGiantCooldown)) {
    BossTimers::saveBossTimer(BossTimers::kGiantCooldown);
  }
}

// Leaves only the mask and the inactive button. The next checkGiantBoss undoes both.
void bossSelector::ShowEventOver() {
  normal.Show(false, false);
  SetActiveIfPresent(inactiveButton, true);
}

void bossSelector::playADVideo() {
  if (setup::instance) setup::instance->showADVideo();
}

void bossSelector::StartAfterVideo(bossMode mode) {
  // The index is padded to two digits and counts from 0, so boss 3 logs boss_start_video_boss03,
  // with giant_ in front for a giant.
  Analytics::Log(fmt::format("{}boss_start_video_boss{:02}", isGianBoss ? "giant_" : "", selectedBoss));
  StartFight(mode);
}

void bossSelector::StartFight(bossMode mode) {
  actualBossMode = mode;
  actualBossDificulty = static_cast<int>(mode);
  actualBoss = bossPrefabs.at(selectedBoss);
  actualBossWave = WaveOf(mode);

  if (const Ref<setup> menu = setup::instance) {
    menu->showLoadingScreen();
    SetActiveIfPresent(menu->bossTextureRenders, false);
  }
  Scenes::Load(isGianBoss ? scenes::kGiantBoss : scenes::kBoss);
  // The second state is where the player came from: the adventure map for giants, the home screen
  // for the rest.
  SetGameState(GameState::BossGame, isGianBoss ? GameState::AdventureScene : GameState::HomeScene);
  // setStartBoss reads this back. A giant's index is not stored, as it would replace the choice
  // made in the boss menu.
  if (!isGianBoss) Balances::Set(kSelectedBossKey, selectedBoss);

  // The object is hidden for the fight and leaves its parent, so that it does not go down with the
  // old scene. The tag lets code that looks for kept objects find it, and the next selector's
  // Awake destroys it.
  object().SetActive(false);
  object().SetParent(nullptr);
  object().SetTag(kDontDestroyTag);
  KeepAcrossLoads(object());
}

}  // namespace voidlark
