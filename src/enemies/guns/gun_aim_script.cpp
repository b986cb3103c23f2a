/*
 * Finds the object named "Player" once, and after startTime turns its own object toward it in
 * every frame.
 */
#include "enemies/guns/gun_aim_script.h"

namespace voidlark {

void GunAimScript::Describe(Type<GunAimScript>& type) {
  type.Field("followSpeed", &GunAimScript::followSpeed);
  type.Field("startTime", &GunAimScript::startTime);
  type.Field("AdvanceSettings", &GunAimScript::AdvanceSettings);
}

void GunAimScript::Start() {
  player = Find("Player");
  if (!player) return Log::Info("error: no PLAYER found");
  if (startTime == 0) return BeginAiming();
  Invoke(&GunAimScript::BeginAiming, startTime);
}

void GunAimScript::Update() {
  if (!Aiming || !player) return;
  const float angle = AngleOf(Normalized(Vec2(player->position() - object().position()))) + AdvanceSettings.offset;
  // With followSpeed 0.1, a remaining turn of 40 degrees shrinks by 4 to 36, then by 3.6, so the
  // gun slows as it closes in.
  object().SetRotation(LerpAngle(object().rotation(), angle, followSpeed));
}

}  // namespace voidlark
