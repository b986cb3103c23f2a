/*
 * Holds two separate shakers, both driven by a timer that counts down in `Update`. The first moves
 * the main camera and is reached through a static call, the second moves its own object. Each
 * remembers a resting place when it comes up and goes back to it when the timer has run out.
 */
#include "foundation/effects/camera_shake.h"

#include "foundation/cheats.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace voidlark {

void cameraShake::Describe(Type<cameraShake>& type) {
  type.Field("shakeDuration", &cameraShake::shakeDuration);
  type.Field("shakeAmount", &cameraShake::shakeAmount);
  type.Method("ShakeCamera", &cameraShake::ShakeCamera);
}

void cameraShake::Start() {
  cameraTransform = Camera::Main()->object();
  // Needs a main camera when it starts. Its place at this moment is the one each shake returns to.
  orignalCameraPos = cameraTransform->local_position();
  instance = this;
}

void cameraShake::ShakeCamera() {
  if (!instance) return;
  instance->canShake = true;
  instance->_shakeTimer = instance->shakeDuration;
}

void cameraShake::Update() {
  if (DeveloperKeyPressed(Key::Space)) ShakeCamera();
  // A paused game would otherwise tremble for as long as the pause lasts.
  if (!canShake || Time::delta() == 0) return;
  canShake = _shakeTimer > 0;
  // Each offset starts from the resting place, not from the last frame, so the camera cannot
  // drift. The first frame with the timer used up gets no offset, which puts the camera back.
  cameraTransform->SetLocalPosition(orignalCameraPos + (canShake ? Random::InsideUnitSphere() * shakeAmount : Vec3(0)));
  _shakeTimer -= Time::delta();
}

void CameraShake::Awake() {
  myCameraShake = this;
  startPos = object().position();
}

void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
  shakeAmount = shakePwr;
  shakeTimer = shakeDur;
}

void CameraShake::Update() {
  // The place is set again on each frame after a shake, so other code cannot move the object for
  // long.
  if (shakeTimer < 0) return object().SetPosition(startPos);
  object().Translate(Random::InsideUnitCircle() * Vec2(0.3f, 1) * shakeAmount);
  shakeTimer -= Time::delta();
}

}  // namespace voidlark
