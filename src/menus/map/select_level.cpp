/*
 * Runs a level map, either the adventure's or the endless one. Show takes in the last level's
 * result, opens the levels reached and counts the stars; a tap on a level stores the choice and
 * brings in the pre-level screen. The endlessMap flag picks the number of levels, the stored star
 * keys and the marks used. Levels count from 0 in the code and from 1 on the labels. The last
 * result and the chosen level travel between scenes in static fields of setup, which OnDisable
 * writes and the next Show reads.
 */
#include "menus/map/select_level.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/cheats.h"
#include "foundation/effects/motion.h"
#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "foundation/profile_keys.h"
#include "foundation/scene_names.h"
#include "foundation/timer.h"
#include "menus/map/before_play.h"
#include "menus/map/level_button.h"
#include "menus/map/map_music.h"
#include "menus/map/scroll_main.h"
#include "menus/map/setup_helper.h"
#include "menus/setup.h"
#include "modes/endless_mode_rewards.h"
#include "modes/results/adventure_stars.h"
#include "online/leaderboards/leaderboard_utils.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {
namespace {

// These are the highest indices, not counts: the adventure has 136 buttons and the endless map 18.
constexpr int kLastAdventureLevel = 135, kLastEndlessLevel = 17;
constexpr int kMostStars = 3;
constexpr std::string_view kDeveloperLevelKey = "debug_selectedLevel";

// Depends on the static suffix, so it names the right map's key only after Show has set that.
std::string StarKey(int level) { return keys::LevelStars(level, SelectLevel::endless); }

void Paint(const LevelButton& button, Picture background, Picture face) {
  if (button.background) button.background->image = background;
  if (button.face) button.face->image = face;
}

}  // namespace

void SelectLevel::Describe(Type<SelectLevel>& type) {
  type.Priority(20);  // After the companion, which a replay uses at once.
  type.Field("endlessMap", &SelectLevel::endlessMap);
  type.Field("btn_Level", &SelectLevel::btn_Level).Required();
  type.Field("ConnectLV", &SelectLevel::ConnectLV);
  type.Field("menuAnimator", &SelectLevel::menuAnimator).Required();
  type.Field("panelStart", &SelectLevel::panelStart).Required();
  type.Field("EscapeGO", &SelectLevel::EscapeGO);
  type.Field("SaveZone", &SelectLevel::SaveZone);
  type.Field("levelType", &SelectLevel::levelType);
  type.Field("starCounter", &SelectLevel::starCounter);
  type.Field("starsLeaderboard", &SelectLevel::starsLeaderboard);
  type.Field("UI_Mask", &SelectLevel::UI_Mask);
  type.Field("redButtonsNumber", &SelectLevel::redButtonsNumber);
  type.Field("Process", &SelectLevel::Process);
  type.Field("BlueFG", &SelectLevel::BlueFG);
  type.Field("BlueBG", &SelectLevel::BlueBG);
  type.Field("RedFG", &SelectLevel::RedFG);
  type.Field("RedBG", &SelectLevel::RedBG);
  type.Field("levelSelector", &SelectLevel::levelSelector);
  type.Method("OnclickButtonLevel", &SelectLevel::OnclickButtonLevel);
  type.Method("nextLevel", &SelectLevel::nextLevel);
  type.Method("goSelectedLevel", &SelectLevel::goSelectedLevel);
  type.Method("OnClickExit", &SelectLevel::OnClickExit);
  type.Method("ShipSelectorwindowsShow", &SelectLevel::ShipSelectorwindowsShow);
  type.Method("ShipSelectorwindowsHide", &SelectLevel::ShipSelectorwindowsHide);
  type.Method("setUI_Mask", &SelectLevel::setUI_Mask);
  type.Method("scrollUp", &SelectLevel::scrollUp);
  type.Method("scrollDown", &SelectLevel::scrollDown);
}

// Checks the authored lists once, so that the loops below can index them by level without further
// tests. Connectors sit between levels, so 136 buttons need 135 of them.
void SelectLevel::OnLoaded() {
  allLevel = endlessMap ? kLastEndlessLevel : kLastAdventureLevel;
  if (std::ssize(btn_Level) != allLevel + 1)
    throw std::runtime_error(fmt::format("expected {} level buttons", allLevel + 1));
  if (!ConnectLV.empty() && std::ssize(ConnectLV) != allLevel)
    throw std::runtime_error("expected a connector between each two levels, or none");
  for (const int number : redButtonsNumber) {
    // These numbers count from 1, as on the labels, so the highest is one above the last index.
    if (number < 1 || number > allLevel + 1) throw std::runtime_error(fmt::format("there is no level {}", number));
  }
}

void SelectLevel::Show() {
  // The suffix is static and may still hold the other map's value, so it is set before the star
  // keys are built from it.
  endless = endlessMap ? keys::kEndlessSuffix : "";
  TakeLastResult();
  // Stored progress is used while firstStart holds; later shows keep the level chosen last. A
  // stored 5 selects index 5, which opens the levels labelled 1 to 6. The clamp keeps a stored 136
  // on the adventure's last button, at index 135.
  if (firstStart) lastIndex = std::clamp(Prefs::GetInt(Key(keys::kLevelCompleted)), 0, allLevel);
  firstStart = false;

  OpenReachedLevels();
  if (SaveZone) SetCanvasPosition(*SaveZone, CanvasPosition(btn_Level[lastIndex]->object()));
  refreshLevelType();
  if (setup::instance) {
    setup::instance->showHeader();
    setup::instance->refreshCoin();
  }
}

void SelectLevel::TakeLastResult() {
  levelValue = setup::adventure_levelValue;
  levelCompletted = setup::adventure_levelCompletted;
  // Only the adventure's levels leave a result here.
  if (endlessMap) return;

  // Progress can only rise here: replaying a level that reports 3 leaves a stored 7 alone.
  if (Prefs::GetInt(keys::kLevelCompleted) < levelCompletted) Prefs::SetInt(keys::kLevelCompleted, levelCompletted);
  ApplyPendingStar();
  // Both copies are emptied, or the next Show would take the same value again, and OnDisable would
  // write it back.
  levelValue.clear();
  setup::adventure_levelValue.clear();
  Prefs::Save();
}

void SelectLevel::OpenReachedLevels() {
  for (int level = 0; level <= lastIndex; ++level) {
    LevelButton& button = *btn_Level[level];
    button.Open();
    // Connector 0 joins levels 0 and 1, so opening level 3 lights connector 2. Level 0 has none
    // before it.
    if (level > 0 && !ConnectLV.empty()) ConnectLV[level - 1]->SetActive(true);
    if (!endlessMap) continue;
    // On the endless map the levels below lastIndex are marked as passed, and that one as current.
    SetActiveIfPresent(button.passedMark, level != lastIndex);
    if (level == lastIndex) SetActiveIfPresent(button.currentMark, true);
    button.SetAnimated(true);
  }
}

void SelectLevel::refreshLevelType() {
  cnt = 0;
  for (int level = 0; level <= allLevel; ++level) {
    // The clamp keeps the index within the four pictures for 0 to 3 stars, and a damaged value
    // from swelling the total: a stored 9 counts as 3.
    const int stars = std::clamp(Prefs::GetInt(StarKey(level)), 0, kMostStars);
    if (const Ref<Image> badge = btn_Level[level]->starBadge) badge->image = levelType[stars];
    cnt += stars;
  }
  if (starCounter) starCounter->text = std::to_string(cnt);
  Prefs::SetInt(Key(keys::kPlayerStars), cnt);
  Prefs::Save();
  // While a map loads, the state may still be the adventure's.
  if (endlessMap) return;
  const auto upload = [this] { UpdateAdventureRank(); };
  // The upload waits until the adventure is the current state and the leaderboards are ready. It
  // reads the star total when it runs, not when it is scheduled.
  Timer::InvokeWhen(this, upload, &IsAdventureUploadReady);
}

bool SelectLevel::IsAdventureUploadReady() {
  return GameStateIs(GameState::AdventureScene) && LeaderboardUtils::Initialized();
}

void SelectLevel::UpdateAdventureRank() {
  // A player without stars is not put on the board.
  if (cnt <= 0) return;
  LeaderboardUtils::UpdateBoard(starsLeaderboard, LeaderboardUtils::WithTieBreak(cnt, setup::LeaderboardIndex01()));
}

void SelectLevel::Start() {
  CheckBossStage();
  instance = this;
  if (levelSelector) {
    levelSelector->changed.Subscribe(this, [this](int) { DropdownValueChanged(levelSelector); });
    dropLevelSelector();
  }
  // The key of level 0 stands for the whole set. Writing back what was read keeps any stars
  // already stored and creates the keys that are missing.
  if (!Prefs::HasKey(StarKey(0))) {
    for (int level = 0; level <= allLevel; ++level) Prefs::SetInt(StarKey(level), Prefs::GetInt(StarKey(level)));
    Prefs::Save();
  }

  LabelButtons();
  if (endlessMap) {
    ShowEndlessRewards();
  } else {
    // On the adventure just the current level moves, while the endless map has already animated
    // its opened levels in OpenReachedLevels.
    for (int level = 0; level <= allLevel; ++level) {
      btn_Level[level]->SetAnimated(level == lastIndex);
      if (const Ref<levelSelectorRot> marker = btn_Level[level]->marker) marker->SetEnabled(level == lastIndex);
    }
  }

  // Reading the message also empties it, so one request reopens the level once.
  if (std::exchange(message, {}) == kReplayMessage) ReopenLevel();
}

void SelectLevel::ReopenLevel() {
  if (replayLevel <= lastIndex) return OnclickButtonLevel(replayLevel);
  // A deep run of the endless panel replays here too, though this map need not have reached its level: the map is
  // left open as at any other return.
  const GameState map = endlessMap ? GameState::endlessModeMenu : GameState::AdventureScene;
  SetGameState(map, map);
}

void SelectLevel::CheckBossStage() {
  // The flag is cleared as it is read, so the repainting happens once for each time it is set.
  if (!std::exchange(Process, false)) return;
  AllButtonToBlue();
  // Painted after the blue, which would otherwise cover the red. A listed 5 is the button at index
  // 4.
  for (const int number : redButtonsNumber) Paint(*btn_Level[number - 1], RedBG, RedFG);
}

void SelectLevel::AllButtonToBlue() {
  // The endless map's buttons keep the colours they were authored with.
  if (endlessMap) return;
  for (const Ref<LevelButton>& button : btn_Level) Paint(*button, BlueBG, BlueFG);
}

void SelectLevel::LabelButtons() {
  for (int level = 0; level <= allLevel; ++level) {
    const LevelButton& button = *btn_Level[level];
    // The level is captured by value, because the click comes long after the loop has ended.
    button.button->click.Subscribe(this, [this, level] { OnclickButtonLevel(level); });
    // Index 4 reads "5" on the adventure and "LEVEL 5" on the endless map.
    if (button.label) button.label->text = fmt::format("{}{}", endlessMap ? "LEVEL " : "", level + 1);
  }
}

void SelectLevel::ShowEndlessRewards() {
  const Ref<endlessModeRewards> rewards = endlessModeRewards::instance;
  // Testing the highest index covers the whole loop, which reads one prize for each level.
  if (!rewards || !CheckIndex(rewards->levelRewards, allLevel, "levelRewards")) return;
  for (int level = 0; level <= allLevel; ++level) {
    const LevelButton& button = *btn_Level[level];
    const _endlessPrize& prize = rewards->levelRewards[level];
    if (button.rewardIcon) button.rewardIcon->image = rewards->IconOf(prize.prizeType);
    if (button.rewardAmount) button.rewardAmount->text = std::to_string(prize.amount);
  }
}

void SelectLevel::Update() { WatchMapMusic(); }

void SelectLevel::OnDisable() {
  // This is how a level learns which one it is.
  setup::adventure_lastIndex = lastIndex;
  // The adventure has emptied its value by now. The endless map hands back the copy that it took
  // without using it, so an adventure result is not lost on the way.
  setup::adventure_levelValue = levelValue;
  setup::adventure_levelCompletted = levelCompletted;
}

// Besides the buttons, a replay and the developer's jump come through here, so the index is
// checked before anything is stored.
void SelectLevel::OnclickButtonLevel(int index) {
  if (!CheckIndex(btn_Level, index, "btn_Level")) return;
  // Keeps the stars this level already has, next to the choice of the level itself.
  Prefs::SetInt(Key(keys::kSavedStars), Prefs::GetInt(StarKey(index)));
  Prefs::SetInt(Key(keys::kSavedStage), index);
  Prefs::SetInt(Key(keys::kLevel), index);
  Prefs::Save();
  // OnDisable passes lastIndex on to the level, and ReopenLevel uses replayLevel to come back to
  // the same one.
  lastIndex = replayLevel = index;
  for (int level = 0; level <= allLevel; ++level) btn_Level[level]->SetAnimated(level == index);
  FXSound::Play(&FXSound::ButtonClick);

  panelStart->SetActive(true);
  SetActiveIfPresent(EscapeGO, false);
  menuAnimator->SetTrigger("slideLeft");
  // The pre-level screen, the setup and its helper are each optional, and the map still changes
  // its state without them.
  if (const Ref<BeforePlay> screen = BeforePlay::intance) {
    screen->openBoosterWin();
    screen->AwardCalculator();
  }
  playMainMenuAnimations();
  if (setup::instance) setup::instance->setBeforeMenuButton();
  if (setupHelper::instance) setupHelper::instance->resetBeforeAnim();
  SetGameState(GameState::selectBooster);
  if (setup::instance) setup::instance->InOutMenu();
}

void SelectLevel::playMainMenuAnimations() {
  if (!setup::instance) return;
  for (const Ref<Animator>& animator : setup::instance->menuAnimators) {
    // Entries without an animator are skipped.
    if (animator) animator->SetTrigger("out");
  }
}

void SelectLevel::OnClickExit() {
  FXSound::Play(&FXSound::ButtonClick);
  // A booster leaves the stock as soon as it is chosen, so leaving without playing has to put it
  // back before the scene changes.
  if (BeforePlay::intance) BeforePlay::intance->CancelAllPurchases();
  if (setup::instance) setup::instance->showLoadingScreen();
  Scenes::Load(scenes::kMain);
}

void SelectLevel::ShipSelectorwindowsShow() { menuAnimator->SetTrigger("shipSelectorShow"); }

void SelectLevel::ShipSelectorwindowsHide() { menuAnimator->SetTrigger("shipSelectorHide"); }

void SelectLevel::setUI_Mask(bool on) {
  // Acts on the map held in instance, and does nothing until a Start has set it.
  if (instance && instance->UI_Mask) instance->UI_Mask->SetEnabled(on);
}

void SelectLevel::scrollUp() {
  FXSound::buttonClick01();
  if (ScrollMain::instance) ScrollMain::instance->upScroll();
}

void SelectLevel::scrollDown() {
  FXSound::buttonClick01();
  if (ScrollMain::instance) ScrollMain::instance->downScroll();
}

// Option 0 is "LEVEL 1", so the dropdown's value is itself a level index and needs no conversion.
void SelectLevel::dropLevelSelector() {
  dropOptions.clear();
  for (int level = 0; level <= allLevel; ++level) dropOptions.push_back(fmt::format("LEVEL {}", level + 1));
  levelSelector->options = dropOptions;
  levelSelector->SetValue(Prefs::GetInt(Key(kDeveloperLevelKey)));
}

void SelectLevel::DropdownValueChanged(Ref<Dropdown> dropdown) {
  // Without cheats a change of the dropdown is not stored.
  if (!CheatsOn()) return;
  Prefs::SetInt(Key(kDeveloperLevelKey), dropdown->value());
  Prefs::Save();
}

void SelectLevel::goSelectedLevel() {
  if (!CheatsOn() || !levelSelector) return;
  // Overwrites the progress outright, so unlike a level's result it can also lower it: choosing
  // "LEVEL 11" stores 10. The save inside OnclickButtonLevel covers this write too.
  Prefs::SetInt(Key(keys::kLevelCompleted), levelSelector->value());
  OnclickButtonLevel(levelSelector->value());
}

}  // namespace voidlark
