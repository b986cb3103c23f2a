/*
 * Shows and turns two laser drones during a stage. EnterStage marks the stage as active and
 * schedules StartRotate, which shows the parts and lets Update turn the drones. Exit hides the
 * parts and clears stageActive; it doesn't cancel the scheduled call, so StartRotate checks that
 * flag first.
 */
#include "ship/stages/ship7_stage_rotate_laser.h"

#include "ship/ship_data.h"

namespace voidlark {

void Ship7StageRotateLaser::Describe(Type<Ship7StageRotateLaser>& type) {
  using T = Ship7StageRotateLaser;
  type.Field("leftLaserDrone", &T::leftLaserDrone);
  type.Field("rightLaserDrone", &T::rightLaserDrone);
  type.Field("tempList", &T::tempList);
  type.Field("rotateSpeed", &T::rotateSpeed);
  type.Field("sameDirection", &T::sameDirection);
  type.Method("EnterStage", &T::EnterStage);
  type.Method("Exit", &T::Exit);
}

void Ship7StageRotateLaser::EnterStage() {
  stageActive = true;
  LaserActivation();
}

void Ship7StageRotateLaser::Exit() {
  Hide();
  stageActive = false;
}

void Ship7StageRotateLaser::LaserActivation() {
  const int stage = shipData::StageInPlay("Falcon");
  // With no stage in play nothing is scheduled, and the drones stay hidden.
  if (stage < 0) return Log::Info("<color=orange>Baj van</color>");
  if (!shipData::IsStage(stage)) return;
  Log::Info("<color=orange>S{}</color>", stage + 1);
  Invoke(&Ship7StageRotateLaser::StartRotate, 0.5f);
}

void Ship7StageRotateLaser::StartRotate() {
  if (!stageActive) return;  // It was over before they were out.
  isMoving = true;
  See();
}

void Ship7StageRotateLaser::Update() {
  if (!isMoving || !leftLaserDrone || !rightLaserDrone) return;
  // A rotateSpeed of 9 means 90 degrees a second, or 1.8 degrees in a frame of 0.02 s.
  const float turn = rotateSpeed * 10 * Time::delta();
  leftLaserDrone->Rotate(turn);
  rightLaserDrone->Rotate(sameDirection ? -turn : turn);
}

void Ship7StageRotateLaser::See() {
  for (const Ref<SceneObject>& part : tempList) SetActiveIfPresent(part, true);
}

void Ship7StageRotateLaser::Hide() {
  for (const Ref<SceneObject>& part : tempList) SetActiveIfPresent(part, false);
}

}  // namespace voidlark
