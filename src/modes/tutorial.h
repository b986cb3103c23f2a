// The first flight. An animator holds the script (scenes/tutorialLevel.yaml); its events call these.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Animator;

/// The script's hands and eyes: it starts things, and waits for the player to do as asked.
class tutorialEvents : public Component {
 public:
  static void Describe(Type<tutorialEvents>& type);

  Ref<SceneObject> activeObject, playerObject;
  /// The targets to fly through.
  std::vector<Ref<SceneObject>> colliderObjects;
  Ref<Animator> cutSceneAnimator;

  void setMusic(int track);
  void stopMusic();
  void nextWaveSFX();
  void setActiveObject(int on) { SetActiveIfPresent(activeObject, on != 0); }
  void setPlayerObject(int on) { SetActiveIfPresent(playerObject, on != 0); }
  void hideActiveObject() { setActiveObject(0); }

  /// Each wait, once met, runs the operation that was named for it.
  void setColliderCheck(int on) { colliderCheck = on != 0; }
  void setColliderEvent(const std::string& operation) { colliderEvent = operation; }
  void setFirstTouchCheck(int on) { firstTouchCheck = on != 0; }
  void setFirstTouchEvent(const std::string& operation) { firstTouchEvent = operation; }

  /// The trigger that `startEnemy` fires.
  void setAnimationTrigger(const std::string& trigger) { animTriggerName = trigger; }
  void startFire();
  void startEnemy();
  void endTutorialLevel();

 private:
  void LateUpdate() override;
  Routine RunShortly(std::string operation);

  bool colliderCheck = false, firstTouchCheck = false, gameEndChk = false;
  std::string colliderEvent, firstTouchEvent, animTriggerName;
};

/// A target that goes when the ship flies through it.
class colliderEvent : public Component {
 public:
  static void Describe(Type<colliderEvent>& type);

  Ref<SceneObject> effect;

  void OnTriggerEnter(Collider& other) override;
};

/// The ways out of the tutorial.
class tutorialSetup : public Component {
 public:
  static void Describe(Type<tutorialSetup>& type);

  Ref<SceneObject> loadingScreen;

  void goMenu();
  void reloadTutorialScene();
  /// Sets the balance rather than adding to it.
  void addCoins(int value);

 private:
  void LoadMenu();
};

}  // namespace voidlark
