/*
 * Runs the lobby from its opening to the start of the match. OnEnable begins loading the match
 * scene but holds back its activation, and OnPlay copies the chosen format's rules into the static
 * fields of LevelManagerMultiplayer. Simulated opponents then come from animation events, which
 * call the methods registered in Describe; recorded ones come from a search routine. StartCounter
 * leads to the countdown, whose end releases the loaded scene. The scene load and the choice of
 * opponents run side by side and share only asyncLoad.
 */
#include "online/pvp/pvp_contorller.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/loading_screen.h"
#include "foundation/scene_names.h"
#include "menus/map/setup_helper.h"
#include "menus/setup.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/user/user_name.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/scene/if_present.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

// With the 0.1 s lead-in, "GO" appears 3.3 s after the countdown starts: 0.1 + 4 x 0.8.
constexpr int kCountFrom = 4;
constexpr float kCountSeconds = 0.8f;

}  // namespace

void pvpEnemi::Describe(Type<pvpEnemi>& type) {
  type.Field("shipIcon", &pvpEnemi::shipIcon);
  type.Field("stat01", &pvpEnemi::stat01);
  type.Field("stat02", &pvpEnemi::stat02);
}

void pvpContorller::Describe(Type<pvpContorller>& type) {
  using Self = pvpContorller;
  type.Field("isDebug", &Self::isDebug);
  type.Field("uiAnim", &Self::uiAnim).Required();
  type.Field("lotteryAnim", &Self::lotteryAnim).Required();
  type.Field("counterUI", &Self::counterUI).Required();
  type.Field("countText", &Self::countText).Required();
  type.Field("enemyName", &Self::enemyName).Required();
  type.Field("userMode", &Self::userMode).Required();
  type.Field("shipUIBox", &Self::shipUIBox).Required();
  type.Field("enemyLv", &Self::enemyLv);
  type.Field("enemyStat01", &Self::enemyStat01);
  type.Field("enemyStars", &Self::enemyStars);
  type.Field("enemyStat02", &Self::enemyStat02);
  type.Field("enemies", &Self::enemies).Required();
  type.Field("rules1v1", &Self::rules1v1).Required();
  type.Field("rules1v3", &Self::rules1v3).Required();
  type.Field("rules2v2", &Self::rules2v2).Required();
  type.Field("difficultyData1v1", &Self::difficultyData1v1).Required();
  type.Field("difficultyData1v3", &Self::difficultyData1v3).Required();
  type.Field("difficultyData2v2", &Self::difficultyData2v2).Required();
  type.Field("knownWaves", &Self::knownWaves).Required();
  type.Field("shipCount", &Self::shipCount).Required();
  type.Method("setPvpMode", &Self::setPvpMode);
  type.Method("backMenu", &Self::backMenu);
  type.Method("StartAiLottery1_1", &Self::StartAiLottery1_1);
  // This name and the next run the same method; only StartAiLottery1_1 writes the "0/1" counter
  // first.
  type.Method("StartAiLottery1_3", &Self::StartAiLottery);
  type.Method("StartAiLottery2_2", &Self::StartAiLottery);
  type.Method("setLotteryUserValue", &Self::setLotteryUserValue);
  type.Method("setUserMode", &Self::setUserMode);
  type.Method("endLottery", &Self::endLottery);
  type.Method("StartGame", &Self::StartGame);
}

// Call it before the lobby is enabled, because OnPlay reads gameType only once, on opening.
void pvpContorller::setPvpMode(PvpGameType format) {
  gameType = format;
  if (setup::instance) setup::instance->hideHeader();
  if (setupHelper::instance) SetActiveIfPresent(setupHelper::instance->dowNDocMenu, false);
}

void pvpContorller::OnEnable() {
  // The object is hidden and shown again rather than rebuilt, so what the last visit left must be
  // reset here.
  lotteryUserValue = 0;
  PrintTo(countText, kCountFrom);
  // The name is to be shown literally, whatever characters it contains.
  enemyName->rich = false;
  enemyName->text.clear();
  counterUI->SetActive(!isDebug);
  StartRoutine(StartSceneLoadRoutine());
  // A debug lobby stops here: the scene loads, but the combat power keeps its value and no rules
  // are set.
  if (isDebug) return;
  LevelManagerMultiplayer::CombatPower = LevelManagerMultiplayer::DefaultCombatPower;
  OnPlay();
}

// The search and the countdown are routines, which end by themselves.
void pvpContorller::OnDisable() {
  // Repeating calls do not end by themselves, so without this the lottery would go on drawing
  // names.
  CancelInvoke();
  // A teardown of the scenes disables this object too, and must not cancel the load.
  if (asyncLoad && !Scenes::tearing_down()) asyncLoad->Cancel();
}

void pvpContorller::backMenu() {
  FXSound::buttonClick01();
  if (setup::instance) setup::instance->setMainMenuState();
  object().SetActive(false);
}

void pvpContorller::OnPlay() {
  using enum PvpGameMode;
  using Match = LevelManagerMultiplayer;
  Log::Info("Pvp play {} - {}", EnumName(opponentType), EnumName(gameType));
  // Only `Player` counts as recorded, so `Auto` falls in with `AI`.
  const bool recorded = opponentType == PvpOpponentType::Player;
  const auto configure = [](const PvpRules& rules, const PvpDifficultyData& difficulty, PvpGameMode mode) {
    Match::Rules = rules;
    Match::DifficultyData = difficulty;
    Match::GameMode = mode;
  };
  switch (gameType) {
    case PvpGameType::Pvp1v1: configure(rules1v1, difficultyData1v1, recorded ? Player1v1 : Ai1v1); break;
    case PvpGameType::Pvp1v3: configure(rules1v3, difficultyData1v3, recorded ? Player1v3 : Ai1v3); break;
    case PvpGameType::Pvp2v2: configure(rules2v2, difficultyData2v2, recorded ? Player2v2 : Ai2v2); break;
  }
  // One entry for each opponent, so four players give three names. It must precede the lottery,
  // which writes by seat with a bounds check.
  CurrentEnemyNames.assign(Match::Rules->playerCount - 1, "");

  if (recorded) {
    // Every seat gets a name before the search, so one that stays without a recording already has
    // the name for its simulated pilot.
    std::ranges::generate(CurrentEnemyNames, UserName::generateAIName);
    StartRoutine(FindRecordedOpponents());
  } else {
    // The trigger is the enumerator's own name, so renaming a PvpGameType value also means
    // renaming the animator's trigger.
    lotteryAnim->SetTrigger(EnumName(gameType));
  }
}

void pvpContorller::StartAiLottery1_1() {
  setUserMode("0/1");
  StartAiLottery();
}

void pvpContorller::StartAiLottery() {
  // A second event would otherwise add another repetition on top of the running one.
  CancelInvoke(&pvpContorller::startLottery);
  InvokeRepeating(&pvpContorller::startLottery, 0.2f, 0.1f);
}

// Each tick overwrites the seat's name, so the one on screen when endLottery stops the ticks is
// the one that the seat keeps. The seat must be set before the ticks begin.
void pvpContorller::startLottery() {
  enemyName->text = UserName::generateAIName();
  CurrentEnemyNames.at(lotteryUserValue) = enemyName->text;
}

void pvpContorller::setUserMode(const std::string& text) { userMode->text = text; }

void pvpContorller::endLottery() {
  CancelInvoke(&pvpContorller::startLottery);
  const pvpEnemi& card = Random::Pick(enemies);
  shipUIBox->image = card.shipIcon;
  // Level 3 to 10 and 8 to 65 stars, both upper bounds being exclusive. They are printed and not
  // stored.
  PrintTo(enemyLv, Random::Range(3, 11));
  PrintTo(enemyStars, Random::Range(8, 66));
  PrintTo(enemyStat01, card.stat01);
  PrintTo(enemyStat02, card.stat02);
  uiAnim->SetTrigger("getEnemy");
  FXSound::starSound();
}

void pvpContorller::StartCounter() {
  // A repeated call during the countdown is ignored, so that two routines never write the same
  // text.
  if (countdown_.running()) return;
  uiAnim->SetTrigger("startCounter");
  countdown_ = StartRoutine(CountDown());
}

Routine pvpContorller::CountDown() {
  co_await Seconds(0.1f);
  for (int cnt = kCountFrom; cnt > 0; --cnt) {
    PrintTo(countText, cnt);
    co_await Seconds(kCountSeconds);
  }
  countText->text = "GO";
  if (setup::instance) setup::instance->setMulti_gameState();
  // If the scene is still loading, this only lifts the hold and it can take over once ready.
  // Without a load there is nothing to release.
  if (asyncLoad) asyncLoad->allow_activation = true;
  Log::Info("Start Scene");
}

Routine pvpContorller::StartSceneLoadRoutine() {
  Log::Info("Start load Multi scene.. ");
  // Kept in a member because CountDown releases the load and OnDisable cancels it.
  asyncLoad = Scenes::LoadAsync(scenes::kMultiplayer);
  if (!asyncLoad) co_return;
  // Otherwise the match could replace the lobby before the opponents are chosen and the countdown
  // is over.
  asyncLoad->allow_activation = false;
  while (!asyncLoad->done()) {
    CircleSlider::time = asyncLoad->progress();
    co_await NextFrame();
  }
}

}  // namespace voidlark
