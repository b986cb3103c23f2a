#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Shakes the main camera when the ship is hit.
class cameraShake : public Component {
 public:
  static inline Ref<cameraShake> instance;

  static void Describe(Type<cameraShake>& type);

  float shakeDuration = 2;
  float shakeAmount = 0.7f;

  /// Starts the full duration anew. Harmless in a scene without a shaker.
  static void ShakeCamera();

 private:
  void Start() override;
  void Update() override;

  Ref<SceneObject> cameraTransform;
  Vec3 orignalCameraPos{};
  bool canShake = false;
  float _shakeTimer = 0;
};

/// Lets its own object stagger, mostly up and down, and then puts it back.
class CameraShake : public Component {
 public:
  static inline Ref<CameraShake> myCameraShake;

  static void Describe(Type<CameraShake>& type) { type.Method("ShakeCamera", &CameraShake::ShakeCamera); }

  void ShakeCamera(float shakePwr, float shakeDur);

 private:
  void Awake() override;
  void Update() override;

  float shakeTimer = 0;
  float shakeAmount = 0;
  Vec3 startPos{};
};

}  // namespace voidlark
