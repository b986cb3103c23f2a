/*
 * Lets the animator's script drive the first flight, and tells it when the player has done as
 * asked. `tutorialEvents` arms a wait through a flag setter and an operation name; `LateUpdate`
 * polls the armed waits and sends a met one's name to its own object shortly after. `startEnemy`
 * hands over to the ordinary waves and arms the last wait, for the end of the level.
 * `colliderEvent` switches its own object off, which is the state the collider wait looks for, and
 * `tutorialSetup` leaves or reloads the scene.
 */
#include "modes/tutorial.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/scene_names.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "ship/player.h"
#include "ship/skin.h"

namespace voidlark {

void tutorialEvents::Describe(Type<tutorialEvents>& type) {
  type.Field("activeObject", &tutorialEvents::activeObject);
  type.Field("playerObject", &tutorialEvents::playerObject);
  type.Field("colliderObjects", &tutorialEvents::colliderObjects);
  type.Field("cutSceneAnimator", &tutorialEvents::cutSceneAnimator);
  type.Method("setMusic", &tutorialEvents::setMusic);
  type.Method("stopMusic", &tutorialEvents::stopMusic);
  type.Method("nextWaveSFX", &tutorialEvents::nextWaveSFX);
  type.Method("setActiveObject", &tutorialEvents::setActiveObject);
  type.Method("setPlayerObject", &tutorialEvents::setPlayerObject);
  type.Method("hideActiveObject", &tutorialEvents::hideActiveObject);
  type.Method("setColliderCheck", &tutorialEvents::setColliderCheck);
  type.Method("setColliderEvent", &tutorialEvents::setColliderEvent);
  type.Method("setFirstTouchCheck", &tutorialEvents::setFirstTouchCheck);
  type.Method("setFirstTouchEvent", &tutorialEvents::setFirstTouchEvent);
  type.Method("setAnimationTrigger", &tutorialEvents::setAnimationTrigger);
  type.Method("startFire", &tutorialEvents::startFire);
  type.Method("startEnemy", &tutorialEvents::startEnemy);
  type.Method("endTutorialLevel", &tutorialEvents::endTutorialLevel);
}

void tutorialEvents::setMusic(int track) { Music::PlayLoop(track); }

void tutorialEvents::stopMusic() { Music::stopMusic(); }

void tutorialEvents::nextWaveSFX() { FXSound::nextWaveScreen(); }

void tutorialEvents::startFire() {
  // Without an active skin there are no weapons to reset, and the call does nothing.
  if (Skin::ActiveSkin) Skin::ActiveSkin->ResetWeapons();
}

void tutorialEvents::startEnemy() {
  LevelManager::instance->startFirstTurn();
  // The name comes from an earlier `setAnimationTrigger`; until then it is empty.
  cutSceneAnimator->SetTrigger(animTriggerName);
  gameEndChk = true;
  SetGameState(GameState::EndlessScene);
}

void tutorialEvents::endTutorialLevel() { cutSceneAnimator->SetTrigger("endGame"); }

void tutorialEvents::LateUpdate() {
  // A null reference counts as gone, just as an inactive object does, so an empty list meets the
  // wait at once.
  const auto remains = [](const Ref<SceneObject>& target) { return target && target->active_self(); };
  if (colliderCheck && std::ranges::none_of(colliderObjects, remains)) {
    // Disarmed before the routine starts, or each frame after this one would start another. The
    // operation itself may arm the wait again.
    colliderCheck = false;
    StartRoutine(RunShortly(colliderEvent));
  }
  if (firstTouchCheck && Player::instance && Player::instance->firstTouch) {
    firstTouchCheck = false;
    StartRoutine(RunShortly(firstTouchEvent));
  }
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  // Set by `startEnemy` alone, so neither outcome is looked at earlier; whichever comes first
  // fires "endGame" once.
  if (gameEndChk && level && (level->shipFlyOut || level->gameOver)) {
    gameEndChk = false;
    endTutorialLevel();
  }
}

// The name is taken by value, as the routine outlives the call: a new name set during the 0.1 s
// does not change what this one sends.
Routine tutorialEvents::RunShortly(std::string operation) {
  co_await Seconds(0.1f);
  object().SendMessage(operation);
}

void colliderEvent::Describe(Type<colliderEvent>& type) { type.Field("effect", &colliderEvent::effect); }

void colliderEvent::OnTriggerEnter(Collider&) {
  if (effect) Pool::Spawn(effect, {.position = object().position()});
  FXSound::Play(&FXSound::PlayerGetItem);
  object().SetActive(false);
}

void tutorialSetup::Describe(Type<tutorialSetup>& type) {
  type.Field("loadingScreen", &tutorialSetup::loadingScreen);
  type.Method("goMenu", &tutorialSetup::goMenu);
  type.Method("reloadTutorialScene", &tutorialSetup::reloadTutorialScene);
  type.Method("addCoins", &tutorialSetup::addCoins);
}

void tutorialSetup::goMenu() {
  FXSound::Play(&FXSound::ButtonClick);
  SetActiveIfPresent(loadingScreen, true);
  // The load waits 0.3 s, so that the loading screen is up before the scene changes.
  Invoke(&tutorialSetup::LoadMenu, 0.3f);
}

void tutorialSetup::LoadMenu() { Scenes::Load(scenes::kMain); }

void tutorialSetup::reloadTutorialScene() {
  // The state outlives the scene, and has been that of an ordinary fight since the enemies came.
  SetGameState(GameState::TutorialScene);
  Scenes::Load(scenes::kTutorial);
}

void tutorialSetup::addCoins(int value) { Balances::SetCoins(value); }

}  // namespace voidlark
